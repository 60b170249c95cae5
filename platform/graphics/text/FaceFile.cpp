#include "graphics/text/FaceFile.h"

#include <algorithm>

#include FT_TRUETYPE_TABLES_H

std::unique_ptr<TFaceFile> TFaceFile::Open(FT_Library library, const std::string& file,
                                           std::int32_t index) {
  std::unique_ptr<TFaceFile> result(new TFaceFile);
  if (FT_New_Face(library, file.c_str(), index, &result->FFace) != 0) {
    result->FFace = nullptr;
    return nullptr;
  }
  FT_Face face = result->FFace;
  if (!FT_IS_SCALABLE(face)) return nullptr;
  result->FFile = file;

  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
  if (!blob) return nullptr;
  result->FHbFace = hb_face_create(blob, static_cast<unsigned>(index));
  hb_blob_destroy(blob);

  auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  result->FBold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ||
                  (os2 && os2->version != 0xFFFF && os2->usWeightClass >= 600);
  // Bit 9 of fsSelection marks an oblique face that does not call itself italic.
  result->FItalic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0 ||
                    (os2 && os2->version != 0xFFFF && (os2->fsSelection & 0x200) != 0);
  // The OS/2 table's clipping ascent and descent are what a font promises no glyph exceeds; the
  // horizontal header's are the fallback for fonts without them.
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    result->FCellAscent = os2->usWinAscent;
    result->FCellDescent = os2->usWinDescent;
  } else {
    result->FCellAscent = face->ascender;
    result->FCellDescent = -face->descender;
  }
  result->FCellAscent = std::max<std::int32_t>(result->FCellAscent, 0);
  result->FCellDescent = std::max<std::int32_t>(result->FCellDescent, 0);
  return result;
}

TFaceFile::~TFaceFile() {
  if (FHbFace) hb_face_destroy(FHbFace);
  if (FFace) FT_Done_Face(FFace);
}
