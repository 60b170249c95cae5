// The font families a font dialog offers, read from fontconfig's configuration.

#include <algorithm>
#include <set>

#include "graphics/text/FontLibrary.h"
#include "graphics/text/TextEngine.h"

namespace TextEngine {

std::vector<std::string> FamilyNames() {
  TFontLibrary& library = TFontLibrary::Instance();
  library.Initialize();
  std::set<std::string> names;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
  FcFontSet* fonts = pattern && objects ? FcFontList(library.Config(), pattern, objects) : nullptr;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    // A face may name its family in several languages; the first is the one it is known by.
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
      names.insert(reinterpret_cast<const char*>(family));
  }
  if (fonts) FcFontSetDestroy(fonts);
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  return {names.begin(), names.end()};
}

}  // namespace TextEngine
