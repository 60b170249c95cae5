#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "graphics/text/FaceFile.h"

// The process's font state: fontconfig's configuration with the project's aliases, the FreeType
// library and every face file opened so far. It is made on first use and never destroyed, so
// that faces held by fonts that outlive static destruction stay valid; what it holds stays
// reachable from it until the process ends.
class TFontLibrary {
 public:
  static TFontLibrary& Instance();

  // Loads the alias file into fontconfig's current configuration, once.
  void Initialize();
  FcConfig* Config();

  // The face at index of file, opened once and shared; null when it cannot be opened.
  const TFaceFile* Face(const std::string& file, std::int32_t index);

 private:
  TFontLibrary();

  bool FInitialized = false;
  FcConfig* FConfig = nullptr;
  FT_Library FLibrary = nullptr;
  // Keyed by the index and the file name; a face that failed to open is kept as null so that
  // it is not tried again.
  std::unordered_map<std::string, std::unique_ptr<TFaceFile>> FFaces;
};
