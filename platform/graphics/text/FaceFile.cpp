#include "graphics/text/FaceFile.h"

#include <algorithm>
#include <cstdio>

#include <hb-ft.h>

#include FT_TRUETYPE_TABLES_H

#include "core/SystemFiles.h"

namespace {

// FreeType's own file stream maps the whole file, and every page a glyph lookup touches then
// brings its neighbours into the process's resident memory as well: a Korean face showing a
// few dozen glyphs kept several megabytes resident. Read through a file of its own, only the
// bytes FreeType asks for (a glyph's outline, the tables it keeps) are held, and only in its
// own buffers. Standard C files read the same on every system.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
  // A count of 0 is a seek, which succeeds (returns 0) within the file.
  if (count == 0) return offset > stream->size ? 1 : 0;
  auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
  if (offset > stream->size || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)
    return 0;
  return static_cast<unsigned long>(std::fread(buffer, 1, count, file));
}

void CloseStream(FT_Stream stream) {
  std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
  stream->descriptor.pointer = nullptr;
}

}  // namespace

std::unique_ptr<TFaceFile> TFaceFile::Open(FT_Library library, const std::string& file,
                                           std::int32_t index) {
  std::unique_ptr<TFaceFile> result(new TFaceFile);
  std::FILE* in = OpenFile(file, "rb");
  if (!in) return nullptr;
  long size = -1;
  if (std::fseek(in, 0, SEEK_END) == 0) size = std::ftell(in);
  if (size <= 0) {
    std::fclose(in);
    return nullptr;
  }
  FT_StreamRec& stream = result->FStream;
  stream.size = static_cast<unsigned long>(size);
  stream.descriptor.pointer = in;
  stream.read = ReadAt;
  stream.close = CloseStream;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = &stream;
  // FreeType closes the stream itself, also when the face does not open.
  if (FT_Open_Face(library, &args, index, &result->FFace) != 0) {
    result->FFace = nullptr;
    return nullptr;
  }
  FT_Face face = result->FFace;
  if (!FT_IS_SCALABLE(face)) return nullptr;
  result->FFile = file;

  // The shaper takes each table it needs as a copy through FreeType's stream, rather than a
  // second mapping of the whole file; the glyph outlines it never reads stay on disk.
  result->FHbFace = hb_ft_face_create_referenced(face);
  if (!result->FHbFace) return nullptr;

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
