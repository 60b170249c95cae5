#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "graphics/text/FaceFile.h"
#include "graphics/text/SizedFace.h"

// The process's font state: fontconfig's configuration with the project's aliases, the FreeType
// library and every face file opened so far. It is made on first use and never destroyed, so
// that faces held by fonts that outlive static destruction stay valid; what it holds stays
// reachable from it until the process ends.
class TFontLibrary {
 public:
  static TFontLibrary& Instance();

  // Loads the alias file into fontconfig's current configuration, once; a call while another
  // thread is doing it waits for that one to end. Should the loading fail, this call and every
  // later one raise what it raised, on whichever thread the loading ran.
  void Initialize();
  // Runs Initialize on a thread of its own, once, and returns at once.
  void InitializeInBackground();
  FcConfig* Config();
  // What reads the configuration, the current one with the aliases unless a test puts in one
  // that fails, to show what a failure while loading does. It must be set before the first
  // Initialize; returns the reader that was there, and nullptr restores the standard one.
  using TConfigReader = FcConfig* (*)();
  TConfigReader SetConfigReader(TConfigReader reader);

  // The face at index of file, opened once and shared; null when it cannot be opened. A face
  // that failed is tried again when next asked for, since what failed (memory, open files) may
  // be there by then; each face set asks once.
  const TFaceFile* Face(const std::string& file, std::int32_t index);

  // What opens a face file, TFaceFile::Open unless a test puts in one that fails, to show what
  // a face that cannot be opened does. Returns the opener that was there; nullptr restores
  // TFaceFile::Open.
  using TFaceOpener = std::unique_ptr<TFaceFile> (*)(FT_Library library, const std::string& file,
                                                     std::int32_t index);
  TFaceOpener SetFaceOpener(TFaceOpener opener);
  // The face at a pixel size with the styles to synthesise, made once and shared by every font
  // that draws with it, so that its glyph cache is too.
  TSizedFace& Sized(const TFaceFile& face, std::int32_t pixelHeight, bool synthBold,
                    bool synthItalic);

 private:
  TFontLibrary();

  std::once_flag FInitialized;
  std::atomic<bool> FStarted{false};
  FcConfig* FConfig = nullptr;
  TConfigReader FReader = nullptr;
  std::exception_ptr FFailure;
  FT_Library FLibrary = nullptr;
  TFaceOpener FOpener = &TFaceFile::Open;
  // Keyed by the index and the file name; only faces that opened.
  std::unordered_map<std::string, std::unique_ptr<TFaceFile>> FFaces;
  struct TSizedKey {
    const TFaceFile* Face;
    std::int32_t PixelHeight;
    bool Bold;
    bool Italic;
    friend bool operator==(const TSizedKey&, const TSizedKey&) = default;
  };
  struct TSizedKeyHash {
    std::size_t operator()(const TSizedKey& k) const {
      return std::hash<const void*>{}(k.Face) ^
             (static_cast<std::size_t>(k.PixelHeight) << 2 | k.Bold << 1 | k.Italic) *
                 0x9E3779B97F4A7C15ull;
    }
  };
  std::unordered_map<TSizedKey, std::unique_ptr<TSizedFace>, TSizedKeyHash> FSized;
};
