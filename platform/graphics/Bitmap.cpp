/*
 * Keeps a bitmap's pixel buffer, its budget reservation and its own canvas in step. Every path
 * that replaces the buffer (SetSize, AdoptPixels, Assign) rebinds the canvas afterwards, and
 * ScanLine and Surface tell the canvas it is no longer the sole writer. The stored form
 * round-trips through image bytes: SetStoredBinary decodes the bytes, then keeps them with a hash
 * of the decoded pixels. GetStoredBinary hands the same bytes back while that hash still matches,
 * and otherwise encodes a PNG.
 */
#include "Bitmap.h"

#include <algorithm>
#include <new>
#include <string>

#include "BmpFiles.h"
#include "Canvas.h"
#include "ImageFiles.h"
#include "core/Exceptions.h"

PUBLISH_CLASS(TBitmap, TPersistent)

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;

}  // namespace

// The canvas must exist before BindCanvas, which binds it to the empty 0 x 0 surface.
TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>()) { BindCanvas(); }

void TBitmap::BindCanvas() {
  // Bind switches sole-writer mode off, so it has to be switched back on after binding.
  FCanvas->Bind(PixelSurface());
  FCanvas->SetSoleWriter(true);
}

std::uint32_t* TBitmap::ScanLine(std::int32_t y) {
  FCanvas->SetSoleWriter(false);
  return FPixels.data() + static_cast<std::size_t>(y) * FWidth;
}

TSurface TBitmap::Surface() {
  FCanvas->SetSoleWriter(false);
  return PixelSurface();
}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(std::int32_t w) { SetSize(w, FHeight); }

void TBitmap::SetHeight(std::int32_t h) { SetSize(FWidth, h); }

void TBitmap::SetSize(std::int32_t w, std::int32_t h) {
  if (w == FWidth && h == FHeight) return;
  // Reserving first means a refused size throws before anything is allocated or changed; the
  // reservation stays local until the commit below.
  TPixelBudget::TReservation reserved = TPixelBudget::Process().Reserve(w, h, "a bitmap");
  auto size = [&] { return std::to_string(w) + " x " + std::to_string(h); };
  std::vector<std::uint32_t> pixels;
  try {
    // Multiplied in size_t so that w * h cannot overflow 32 bits; 100 x 50 gives 5000 white
    // pixels.
    pixels.assign(static_cast<std::size_t>(w) * h, kWhite);
  } catch (const std::bad_alloc&) {
    throw EOutOfResources("Not enough memory for a bitmap of " + size() + " pixels");
  }
  // Growing 4 x 3 to 6 x 2 copies 2 rows of 4 pixels each, row by row, because the row stride
  // changes from FWidth to w.
  const std::int32_t keepW = std::min(w, FWidth);
  const std::int32_t keepH = std::min(h, FHeight);
  for (std::int32_t y = 0; y < keepH; ++y)
    std::copy_n(FPixels.data() + static_cast<std::size_t>(y) * FWidth, keepW,
                pixels.data() + static_cast<std::size_t>(y) * w);

  // The new state is committed only after the copy, so a failure above leaves the old bitmap
  // whole.
  FPixels = std::move(pixels);
  FReserved = std::move(reserved);
  FWidth = w;
  FHeight = h;
  // The old buffer is gone, so the canvas must draw on the new one, clipped to its new size.
  BindCanvas();
}

void TBitmap::AdoptPixels(std::int32_t w, std::int32_t h, std::vector<std::uint32_t> pixels,
                          TPixelBudget::TReservation reserved) {
  // A mismatch throws before anything is taken, leaving the bitmap as it was.
  if (w < 0 || h < 0 || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
    throw EInvalidOperation("A bitmap of " + std::to_string(w) + " x " + std::to_string(h) +
                            " pixels cannot take " + std::to_string(pixels.size()));
  FPixels = std::move(pixels);
  FReserved = std::move(reserved);
  FWidth = w;
  FHeight = h;
  BindCanvas();
}

void TBitmap::Assign(const TPersistent* source) {
  const auto* bitmap = dynamic_cast<const TBitmap*>(source);
  if (!bitmap) return TPersistent::Assign(source);
  if (bitmap == this) return;
  SetSize(bitmap->FWidth, bitmap->FHeight);
  // SetSize made FPixels exactly the source's size, or left it alone when the sizes already
  // matched, so the copy fits.
  std::copy(bitmap->FPixels.begin(), bitmap->FPixels.end(), FPixels.begin());
  BindCanvas();  // what the canvas knew of the pixels is out of date
  // Taking the read bytes and hash too lets the copy store the same original bytes while its
  // pixels match.
  FReadAs = bitmap->FReadAs;
  FReadHash = bitmap->FReadHash;
}

std::uint64_t TBitmap::PixelHash() const {
  // FNV-1a over the size and the pixels: enough to tell that a picture was drawn on.
  std::uint64_t h = 14695981039346656037ull;
  const auto mix = [&h](std::uint32_t v) {
    for (int i = 0; i < 4; ++i, v >>= 8) h = (h ^ (v & 0xFF)) * 1099511628211ull;
  };
  // Mixing the size first makes the same pixels in different shapes hash apart; each value goes in
  // low byte first.
  mix(static_cast<std::uint32_t>(FWidth));
  mix(static_cast<std::uint32_t>(FHeight));
  for (std::uint32_t p : FPixels) mix(p);
  return h;
}

std::vector<std::uint8_t> TBitmap::GetStoredBinary() const {
  // An empty bitmap has no image to store; an empty block reads back as one.
  if (FWidth == 0 || FHeight == 0) return {};
  // The read bytes come back only while the pixels hash as they did after reading; any drawing
  // changes the hash (barring a collision) and forces a PNG.
  if (!FReadAs.empty() && PixelHash() == FReadHash) return FReadAs;
  return EncodePNG(*this);
}

void TBitmap::SetStoredBinary(std::span<const std::uint8_t> data) {
  // Cleared first, so a decode that throws leaves no stale bytes to be written back.
  FReadAs.clear();
  if (data.empty()) return SetSize(0, 0);
  DecodePicture(data, *this);
  FReadAs.assign(data.begin(), data.end());
  // Taken after decoding, over the pixels the decoder handed to AdoptPixels.
  FReadHash = PixelHash();
}
