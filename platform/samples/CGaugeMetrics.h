#pragma once

// The value-to-pixel rules of the stock gauge, as pure functions so that each can be checked
// alone and the paint only applies them.

#include <cstdint>

// (progress - minimum) * 100 / (maximum - minimum), truncated toward zero, in 64 bits so that
// no range overflows. An empty range (maximum equal to minimum) shows 0.
std::int32_t CGaugePercent(std::int32_t progress, std::int32_t minimum, std::int32_t maximum);

// The filled part of a bar's inner extent: extent * percent / 100, truncated, within 0 .. extent.
std::int32_t CGaugeFill(std::int32_t extent, std::int32_t percent);

// Whether the pixel (x, y) of a w x h picture takes the fore colour in the pie: its centre lies
// inside the ellipse inscribed in the picture and either on the ellipse's one-pixel outline or
// within the sector that starts at twelve o'clock and turns clockwise by percent of a full turn.
bool CGaugePieCovers(std::int32_t w, std::int32_t h, std::int32_t percent, std::int32_t x,
                     std::int32_t y);

// Whether the pixel (x, y) of a w x h picture takes the fore colour in the needle dial: the
// upper half of the ellipse centred on the middle of the bottom edge (radii w / 2 and h) has a
// one-pixel outline, and the needle runs from that centre to the outline, pointing left at 0 %,
// up at 50 % and right at 100 %; a pixel belongs to it when its centre lies within three
// quarters of a pixel of the needle's line, so that a needle running between two rows of pixel
// centres (as the upright one at 50 % does on a dial of even width) takes both rather than
// neither.
bool CGaugeNeedleCovers(std::int32_t w, std::int32_t h, std::int32_t percent, std::int32_t x,
                        std::int32_t y);

// The two rules above for one picture size and percentage, with what all pixels share worked
// out once, so that a paint decides each pixel with a few multiplications and no trigonometry.
class TCGaugeShape {
 public:
  enum TKind { skPie, skNeedle };
  TCGaugeShape(TKind kind, std::int32_t w, std::int32_t h, std::int32_t percent);
  bool Covers(std::int32_t x, std::int32_t y) const;

 private:
  bool PieCovers(double dx, double dy) const;
  bool NeedleCovers(double dx, double dy) const;

  TKind FKind;
  std::int32_t FPercent;
  double FRx, FRy;          // the ellipse's radii
  double FCx, FCy;          // its centre
  double FTurn = 0;         // the pie's sector as a pseudo-angle (see CGaugeMetrics.cpp), 0 .. 4
  double FTx = 0, FTy = 0;  // the needle's tip, from the centre
};

// The inverted text: the picture's pixel mixed with its inverse by the text's coverage (0 keeps
// the picture, 255 gives its exact inverse), channel by channel, rounded to nearest.
std::uint32_t CGaugeInvert(std::uint32_t picture, std::uint32_t coverage);

// CGaugeInvert over a row of n pixels whose coverage is the green channel of a white-on-black
// text mask; pixels the text does not touch keep every bit, and those it does have a top byte
// of 0, as CGaugeInvert gives.
void CGaugeInvertRow(std::uint32_t* row, const std::uint32_t* mask, std::int32_t n);
