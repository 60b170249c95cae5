#include "graphics/text/TextEngine.h"

#include "graphics/Font.h"

namespace {

// A placeholder face that measures a fixed cell and draws nothing, so that the layer links
// while the real engine is written.
class TPlaceholderFace final : public TFontFace {
 public:
  explicit TPlaceholderFace(std::int32_t pixelHeight) : FHeight(pixelHeight) {}
  TSize Measure(std::string_view utf8) const override {
    return {static_cast<std::int32_t>(utf8.size()) * FHeight / 2, FHeight};
  }
  void Draw(const TSurface&, const TRect&, std::int32_t, std::int32_t, std::string_view,
            std::uint32_t) const override {}

 private:
  std::int32_t FHeight;
};

}  // namespace

namespace TextEngine {

void Initialize() {}

std::shared_ptr<const TFontFace> Resolve(const TFont& font) {
  return std::make_shared<TPlaceholderFace>(font.PixelHeight());
}

std::string PrimaryFontFile(const TFont&) { return {}; }

}  // namespace TextEngine
