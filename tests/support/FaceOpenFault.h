#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "graphics/text/FontLibrary.h"

// Makes the font library fail to open every face file whose name holds a given part ("" for
// all) while it lives, as a damaged or vanished font file does, and puts the real opener back
// when it goes. RefusedOpens tells how many opens it refused.
class TFaceOpenFault {
 public:
  explicit TFaceOpenFault(std::string filePart) {
    Part() = std::move(filePart);
    Refused() = 0;
    FPrevious = TFontLibrary::Instance().SetFaceOpener(&Open);
  }
  ~TFaceOpenFault() { TFontLibrary::Instance().SetFaceOpener(FPrevious); }
  TFaceOpenFault(const TFaceOpenFault&) = delete;
  TFaceOpenFault& operator=(const TFaceOpenFault&) = delete;

  int RefusedOpens() const { return Refused(); }

 private:
  static std::string& Part() {
    static std::string part;
    return part;
  }
  static int& Refused() {
    static int refused = 0;
    return refused;
  }
  static std::unique_ptr<TFaceFile> Open(FT_Library library, const std::string& file,
                                         std::int32_t index) {
    if (file.find(Part()) != std::string::npos) {
      ++Refused();
      return nullptr;
    }
    return TFaceFile::Open(library, file, index);
  }

  TFontLibrary::TFaceOpener FPrevious;
};
