#include "PixelBudget.h"

#include "core/Exceptions.h"

namespace {

std::string SizeText(std::int32_t w, std::int32_t h) {
  return std::to_string(w) + " x " + std::to_string(h);
}

}  // namespace

TPixelBudget::TReservation& TPixelBudget::TReservation::operator=(TReservation&& other) noexcept {
  if (this == &other) return *this;
  Reset();
  FBudget = other.FBudget;
  FBytes = other.FBytes;
  other.FBudget = nullptr;
  other.FBytes = 0;
  return *this;
}

void TPixelBudget::TReservation::Reset() {
  if (FBudget) FBudget->Release(FBytes);
  FBudget = nullptr;
  FBytes = 0;
}

TPixelBudget& TPixelBudget::Process() {
  // Never destroyed, so that a bitmap that outlives static destruction still has a budget to
  // give its bytes back to.
  static TPixelBudget* budget = new TPixelBudget;
  return *budget;
}

void TPixelBudget::CheckSize(std::int32_t w, std::int32_t h, const std::string& what) {
  if (w < 0 || h < 0 || std::int64_t{w} * h > kMaxImagePixels)
    throw EOutOfResources("Cannot make " + what + " of " + SizeText(w, h) +
                          " pixels: the size is out of range");
}

TPixelBudget::TReservation TPixelBudget::Reserve(std::int32_t w, std::int32_t h,
                                                 const std::string& what, int copies) {
  CheckSize(w, h, what);
  // At most kMaxImagePixels * 4 bytes a copy, so the product stays far inside 64 bits.
  const std::int64_t bytes = std::int64_t{w} * h * 4 * (copies < 0 ? 0 : copies);
  // Nothing is always there to be had, so that shrinking to an empty surface never fails.
  if (bytes > 0 && bytes > FLimit - FInUse)
    throw EOutOfResources("Not enough memory for " + what + " of " + SizeText(w, h) +
                          " pixels: the process's pixels would pass " +
                          std::to_string(FLimit / (1024 * 1024)) + " MiB");
  FInUse += bytes;
  return {this, bytes};
}
