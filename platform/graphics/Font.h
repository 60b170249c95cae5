#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Color.h"
#include "GraphicsObject.h"
#include "core/Set.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
PUBLISH_ENUM(TFontStyle, {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
             {"fsStrikeOut", fsStrikeOut})
using TFontStyles = TSet<TFontStyle>;

enum TFontPitch { fpDefault, fpVariable, fpFixed };
PUBLISH_ENUM(TFontPitch, {"fpDefault", fpDefault}, {"fpVariable", fpVariable}, {"fpFixed", fpFixed})

// Character sets by the platform's numbers; 129 is the Hangul set.
using TFontCharset = std::uint8_t;
inline constexpr TFontCharset ANSI_CHARSET = 0;
inline constexpr TFontCharset DEFAULT_CHARSET = 1;
inline constexpr TFontCharset SYMBOL_CHARSET = 2;
inline constexpr TFontCharset SHIFTJIS_CHARSET = 128;
inline constexpr TFontCharset HANGEUL_CHARSET = 129;
inline constexpr TFontCharset GB2312_CHARSET = 134;
inline constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
inline constexpr TFontCharset OEM_CHARSET = 255;

class TFontFace;  // the text engine's resolved face set for one font

// The largest character or cell height a font takes, in pixels: taller than any screen needs,
// and small enough that one glyph's coverage stays about a megabyte and renders in
// milliseconds, whatever a form file asks for.
inline constexpr std::int32_t kMaxFontPixelHeight = 1024;

// Font attributes. Height in pixels and Size in points describe the same thing at PixelsPerInch:
// a negative Height is the character height (-27 at 96 pixels per inch is 20 points), a positive
// one the cell height. Setting either sets the other. Heights past kMaxFontPixelHeight either
// way, and sizes that would give them, stop at it.
class TFont : public TGraphicsObject {
  DECLARE_CLASS(TFont)
 public:
  static constexpr TFontPitch kDefaultPitch = fpDefault;
  static constexpr TFontStyles kDefaultStyle{};

  TFont();
  ~TFont() override;

  const std::string& Name() const { return FName; }
  void SetName(const std::string& v);
  std::int32_t Charset() const { return FCharset; }
  void SetCharset(std::int32_t v);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch v);
  std::int32_t Height() const { return FHeight; }
  void SetHeight(std::int32_t v);
  std::int32_t Size() const;
  void SetSize(std::int32_t points);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles v);
  std::int32_t PixelsPerInch() const { return FPixelsPerInch; }
  // Keeps Size and rescales Height; used when a form is loaded at another resolution.
  void SetPixelsPerInch(std::int32_t ppi);

  // The character height in pixels that the text engine renders at.
  std::int32_t PixelHeight() const;

  // Copies every attribute of another font. A null source raises EConvertError.
  void Assign(const TPersistent* source) override;

  // The resolved faces, looked up once per distinct set of attributes and kept until an
  // attribute changes; Assign passes them on, so a canvas that takes a copy of a font at every
  // paint does not look the font up again.
  const TFontFace& Face() const;

 private:
  void AttributesChanged();

  std::string FName = "MS Sans Serif";
  std::int32_t FCharset = DEFAULT_CHARSET;
  TFontPitch FPitch = kDefaultPitch;
  std::int32_t FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle = kDefaultStyle;
  std::int32_t FPixelsPerInch = 96;
  mutable std::shared_ptr<const TFontFace> FFace;
};
