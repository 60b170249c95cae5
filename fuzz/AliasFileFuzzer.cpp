// Feeds arbitrary bytes to fontconfig's reader as the project's face-alias file, the file the
// text engine loads at start-up (fonts/aliases.conf), and then resolves the face names the forms
// use through what it read, as the engine does before it matches a face. Each input gets a
// configuration of its own with no fonts, so nothing is scanned. fontconfig is the system's
// library, not instrumented: the fuzzer mutates without coverage to lead it, and the run mostly
// shows that no alias file makes the lookups crash, loop or grow without bound.

#include <array>
#include <cstdint>
#include <string>

#include <fontconfig/fontconfig.h>

namespace {

constexpr std::array<const char*, 8> kFaces = {"돋움",     "Dotum",  "DotumChe",   "MS Sans Serif",
                                               "MS Shell Dlg", "Tahoma", "DejaVu Sans", "sans-serif"};

}  // namespace

// fontconfig 2.14 leaks a string of an element it refuses in a malformed file. That is its
// own, once per file read (the engine reads one at start-up), so it is not reported; a leak of
// the fuzzer's or of another library still is.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FcConfig* config = FcConfigCreate();
  if (!config) return 0;
  // The text as a string: fontconfig reads up to the first NUL.
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                     FcFalse)) {
    for (const char* face : kFaces) {
      FcPattern* pattern = FcPatternCreate();
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face));
      FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 13);
      FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ko"));
      FcConfigSubstitute(config, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcPatternDestroy(pattern);
    }
  }
  FcConfigDestroy(config);
  return 0;
}
