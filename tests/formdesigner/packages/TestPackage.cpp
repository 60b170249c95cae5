// Small component packages for the designer's tests, built from this one file: one whose class
// brings its own palette icon, and broken ones that a host must refuse without a crash: a
// registration that raises an exception, one that raises an int, one that registers a null
// class, and one whose entry name is data instead of a function.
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

#if defined(RAISING_PACKAGE)
EXPORT void uTestTile_Register() { throw EComponentError("the tile refuses to register"); }
#elif defined(RAW_THROW_PACKAGE)
EXPORT void uTestTile_Register() { throw 42; }
#elif defined(NULL_CLASS_PACKAGE)
EXPORT void uTestTile_Register() {
  RegisterComponents("Tiles", {&TTestTile::ClassInfo(), nullptr});
}
#elif defined(DATA_ENTRY_PACKAGE)
// Bytes that would be executed if a host called every symbol of an entry's name.
EXPORT const unsigned char uTestTile_Register[] = {0xFF, 0xFF, 0xFF, 0xFF};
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
