#include "Font.h"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.h"
#include "core/MulDiv.h"
#include "graphics/text/TextEngine.h"

PUBLISH_CLASS(TFont, TPersistent,
              PROPERTIES(Prop<&Self::Charset, &Self::SetCharset>("Charset"),
                         Prop<&Self::Color, &Self::SetColor>("Color"),
                         Prop<&Self::Height, &Self::SetHeight>("Height"),
                         Prop<&Self::Name, &Self::SetName>("Name"),
                         Prop<&Self::Pitch, &Self::SetPitch>("Pitch", kDefaultPitch),
                         Prop<&Self::Size, &Self::SetSize>("Size").NotStored(),
                         Prop<&Self::Style, &Self::SetStyle>("Style", kDefaultStyle)))

namespace {

std::int32_t ClampHeight(std::int64_t height) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(height, -kMaxFontPixelHeight, kMaxFontPixelHeight));
}

// The height of a size in points, -points * ppi / 72 rounded half away from zero as MulDiv
// rounds. In floating point, since any int32 size at any resolution must land at the maximum
// rather than overflow; below 2^53 the product and the halves are exact.
std::int32_t HeightOfPoints(std::int32_t points, std::int32_t ppi) {
  const double pixels = static_cast<double>(points) * ppi / 72.0;
  const double limit = kMaxFontPixelHeight;
  return ClampHeight(-std::lround(std::clamp(pixels, -limit, limit)));
}

}  // namespace

TFont::TFont() = default;
TFont::~TFont() = default;

void TFont::AttributesChanged() {
  FFace.reset();
  Changed();
}

void TFont::SetName(const std::string& v) {
  if (v == FName) return;
  FName = v;
  AttributesChanged();
}

void TFont::SetCharset(std::int32_t v) {
  if (v == FCharset) return;
  FCharset = v;
  AttributesChanged();
}

void TFont::SetPitch(TFontPitch v) {
  if (v == FPitch) return;
  FPitch = v;
  AttributesChanged();
}

void TFont::SetHeight(std::int32_t v) {
  v = ClampHeight(v);
  if (v == FHeight) return;
  FHeight = v;
  AttributesChanged();
}

std::int32_t TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(std::int32_t points) { SetHeight(HeightOfPoints(points, FPixelsPerInch)); }

// The colour is not part of a face, so the resolved faces stay.
void TFont::SetColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  Changed();
}

void TFont::SetStyle(TFontStyles v) {
  if (v == FStyle) return;
  FStyle = v;
  AttributesChanged();
}

void TFont::SetPixelsPerInch(std::int32_t ppi) {
  if (ppi <= 0) throw EInvalidOperation("A font's pixels per inch must be positive");
  if (ppi == FPixelsPerInch) return;
  const std::int32_t points = Size();
  FPixelsPerInch = ppi;
  FHeight = HeightOfPoints(points, ppi);
  AttributesChanged();
}

std::int32_t TFont::PixelHeight() const {
  // A positive height is the cell height; the engine renders at the em size, which for the
  // faces in use is close enough to the cell that the difference does not matter to layout.
  if (FHeight == 0) return 11;
  return FHeight < 0 ? -FHeight : FHeight;
}

void TFont::Assign(const TPersistent* source) {
  const auto* font = dynamic_cast<const TFont*>(source);
  if (!font) return TPersistent::Assign(source);
  if (font == this) return;
  const bool sameFace = font->FName == FName && font->FCharset == FCharset &&
                        font->FPitch == FPitch && font->FHeight == FHeight &&
                        font->FStyle == FStyle && font->FPixelsPerInch == FPixelsPerInch;
  if (sameFace) {
    // The faces are shared both ways, so whichever of the two resolved first saves the other
    // the lookup; a paint that assigns an unchanged font each time costs a few comparisons.
    if (!FFace)
      FFace = font->FFace;
    else if (!font->FFace)
      font->FFace = FFace;
    if (font->FColor == FColor) return;
    FColor = font->FColor;
    Changed();
    return;
  }
  FName = font->FName;
  FCharset = font->FCharset;
  FPitch = font->FPitch;
  FHeight = font->FHeight;
  FStyle = font->FStyle;
  FPixelsPerInch = font->FPixelsPerInch;
  FColor = font->FColor;
  FFace = font->FFace;
  Changed();
}

const TFontFace& TFont::Face() const {
  if (!FFace) {
    FFace = TextEngine::Resolve(*this);
    if (!FFace) throw Exception("No font face could be found for \"" + FName + "\"");
  }
  return *FFace;
}
