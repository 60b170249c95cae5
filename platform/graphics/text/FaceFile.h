#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

// One face of one font file, opened once and shared by every size and style that uses it: the
// FreeType face that renders glyphs and the HarfBuzz face that shapes text.
class TFaceFile {
 public:
  // Returns null when FreeType cannot open the face.
  static std::unique_ptr<TFaceFile> Open(FT_Library library, const std::string& file,
                                         std::int32_t index);
  ~TFaceFile();
  TFaceFile(const TFaceFile&) = delete;
  TFaceFile& operator=(const TFaceFile&) = delete;

  FT_Face Face() const { return FFace; }
  hb_face_t* HbFace() const { return FHbFace; }
  const std::string& File() const { return FFile; }
  // Whether the face itself is designed bold or italic, from its style flags and weight class,
  // so that styles it lacks are synthesised and styles it has are not applied twice.
  bool IsBold() const { return FBold; }
  bool IsItalic() const { return FItalic; }
  // The line cell in font units: the ascent and descent that every glyph fits in.
  std::int32_t CellAscent() const { return FCellAscent; }
  std::int32_t CellDescent() const { return FCellDescent; }

 private:
  TFaceFile() = default;

  // The stream FreeType reads the file through; it outlives the face, which closes it.
  FT_StreamRec FStream{};
  FT_Face FFace = nullptr;
  hb_face_t* FHbFace = nullptr;
  std::string FFile;
  bool FBold = false;
  bool FItalic = false;
  std::int32_t FCellAscent = 0;
  std::int32_t FCellDescent = 0;
};
