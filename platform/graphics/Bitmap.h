#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "PixelBudget.h"
#include "Surface.h"
#include "core/Persistent.h"

class TCanvas;

// A 32-bit 0x00RRGGBB pixel buffer with a canvas of its own. A new bitmap is empty (0 x 0).
class TBitmap : public TPersistent {
  DECLARE_CLASS(TBitmap)
 public:
  TBitmap();
  ~TBitmap() override;

  std::int32_t Width() const { return FWidth; }
  std::int32_t Height() const { return FHeight; }
  // Setting the size a bitmap already has does nothing. A new size keeps the pixels that fit and
  // makes the rest white, and binds the canvas to the new pixels (origin (0, 0), clip the whole
  // bitmap). A negative size, one of more than kMaxImagePixels, one that the process's pixel
  // budget cannot take, or one whose pixels cannot be allocated raises EOutOfResources and
  // leaves the bitmap as it was.
  void SetWidth(std::int32_t w);
  void SetHeight(std::int32_t h);
  void SetSize(std::int32_t w, std::int32_t h);
  // Takes over w x h pixels, row after row, with the reservation that counts them, so that a
  // decoder hands over what it decoded without holding it twice. pixels must hold w * h.
  void AdoptPixels(std::int32_t w, std::int32_t h, std::vector<std::uint32_t> pixels,
                   TPixelBudget::TReservation reserved);

  TCanvas* Canvas() const { return FCanvas.get(); }
  // Whoever takes the pixels may write them behind the canvas's back, so from then on the
  // canvas no longer counts on knowing what they hold.
  std::uint32_t* ScanLine(std::int32_t y);
  const std::uint32_t* ScanLine(std::int32_t y) const {
    return FPixels.data() + static_cast<std::size_t>(y) * FWidth;
  }
  TSurface Surface();

  void Assign(const TPersistent* source) override;
  // Stored in form files as an image file: read as PNG or BMP, and written back as it was read
  // while the pixels are as read (so a 4-bit picture in a 16-colour palette stays one), else as
  // a PNG image.
  TStoredForm StoredForm() const override { return TStoredForm::sfBinary; }
  std::vector<std::uint8_t> GetStoredBinary() const override;
  void SetStoredBinary(std::span<const std::uint8_t> data) override;

 private:
  TSurface PixelSurface() { return {FPixels.data(), FWidth, FHeight, FWidth}; }
  void BindCanvas();

  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  std::vector<std::uint32_t> FPixels;
  TPixelBudget::TReservation FReserved;  // the bytes of FPixels
  std::unique_ptr<TCanvas> FCanvas;
  std::uint64_t PixelHash() const;
  std::vector<std::uint8_t> FReadAs;  // the stored image the pixels were read from, or empty
  std::uint64_t FReadHash = 0;        // PixelHash() as they were read
};
