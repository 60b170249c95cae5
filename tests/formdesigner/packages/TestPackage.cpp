// Two small component packages for the designer's tests, built from this one file: one whose
// class brings its own palette icon, and one whose registration raises.
#include "core/Exceptions.h"
#include "designer/Designer.h"
#include "graphics/Bitmap.h"
#include "ui/GraphicControl.h"

namespace {

class TTestTile : public TGraphicControl {
  DECLARE_CLASS(TTestTile)
 public:
  using TGraphicControl::TGraphicControl;
};
PUBLISH_CLASS(TTestTile, TGraphicControl)

}  // namespace

#define EXPORT extern "C" __attribute__((visibility("default")))

#ifdef RAISING_PACKAGE
EXPORT void uTestTile_Register() { throw EComponentError("the tile refuses to register"); }
#else
EXPORT void uTestTile_Register() { RegisterComponents("Tiles", {&TTestTile::ClassInfo()}); }

// The icon: a 24 x 24 tile of one colour the test looks for.
EXPORT const TBitmap* PaletteIcon_TTestTile() {
  static TBitmap* icon = [] {
    auto* b = new TBitmap;
    b->SetSize(24, 24);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) b->ScanLine(y)[x] = 0xFF123456u;
    return b;
  }();
  return icon;
}
#endif
