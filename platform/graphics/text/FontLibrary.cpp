#include "graphics/text/FontLibrary.h"

#include <system_error>
#include <thread>

#include "core/Exceptions.h"
#include "core/StartupTrace.h"
#include "graphics/text/AliasFile.h"
#include "graphics/text/KeptForProcess.h"

TFontLibrary& TFontLibrary::Instance() {
  static TFontLibrary* instance = new TFontLibrary;
  return *instance;
}

TFontLibrary::TFontLibrary() {
  if (FT_Init_FreeType(&FLibrary) != 0) throw EOutOfResources("FreeType cannot be initialised");
}

namespace {

FcConfig* ReadConfiguration() {
  FcConfig* config = FcConfigGetCurrent();
  if (!config) return nullptr;
  // A missing alias file is not fatal: the faces then resolve by fontconfig's own rules.
  FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(FindAliasFile().c_str()), FcFalse);
  if (!FcConfigGetFonts(config, FcSetSystem)) FcConfigBuildFonts(config);
  return config;
}

}  // namespace

void TFontLibrary::Initialize() {
  std::call_once(FInitialized, [this] {
    // The configuration stays current until the process ends.
    const TKeptForProcess kept;
    try {
      FConfig = (FReader ? FReader : &ReadConfiguration)();
    } catch (...) {
      // Kept for every user of the fonts rather than raised here: on the loading thread it
      // would end the process, while on a thread that needs the fonts it is an error like any
      // other, which reaches the entry point at start-up and is shown there.
      FFailure = std::current_exception();
    }
    StartupTrace::Step("font configuration");
  });
  if (FFailure) std::rethrow_exception(FFailure);
}

void TFontLibrary::InitializeInBackground() {
  if (FStarted.exchange(true)) return;
  // The library is never destroyed, so the thread may outlive every caller; it touches nothing
  // but the configuration, which every user of the fonts reaches through Initialize.
  try {
    std::thread([this] {
      try {
        Initialize();
      } catch (...) {
        // Initialize keeps the failure and raises it again to whoever needs the fonts.
      }
    }).detach();
  } catch (const std::system_error&) {
    // Without a thread the configuration is read on first use, as it would be anyway.
  }
}

TFontLibrary::TConfigReader TFontLibrary::SetConfigReader(TConfigReader reader) {
  const TConfigReader previous = FReader;
  FReader = reader;
  return previous;
}

FcConfig* TFontLibrary::Config() {
  Initialize();
  return FConfig;
}

const TFaceFile* TFontLibrary::Face(const std::string& file, std::int32_t index) {
  std::string key = std::to_string(index) + ':' + file;
  auto it = FFaces.find(key);
  if (it != FFaces.end()) return it->second.get();
  std::unique_ptr<TFaceFile> face = FOpener(FLibrary, file, index);
  if (!face) return nullptr;
  return FFaces.emplace(std::move(key), std::move(face)).first->second.get();
}

TFontLibrary::TFaceOpener TFontLibrary::SetFaceOpener(TFaceOpener opener) {
  const TFaceOpener previous = FOpener;
  FOpener = opener ? opener : &TFaceFile::Open;
  return previous;
}

TSizedFace& TFontLibrary::Sized(const TFaceFile& face, std::int32_t pixelHeight, bool synthBold,
                                bool synthItalic) {
  std::unique_ptr<TSizedFace>& sized = FSized[{&face, pixelHeight, synthBold, synthItalic}];
  if (!sized) sized = std::make_unique<TSizedFace>(face, pixelHeight, synthBold, synthItalic);
  return *sized;
}
