#include "graphics/text/FaceFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <hb-ft.h>

#include FT_TRUETYPE_TABLES_H

namespace {

// FreeType's own file stream maps the whole file, and every page a glyph lookup touches then
// brings its neighbours into the process's resident memory as well: a Korean face showing a
// few dozen glyphs kept several megabytes resident. Read with pread, only the bytes FreeType
// asks for (a glyph's outline, the tables it keeps) are held, and only in its own buffers.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
  // A count of 0 is a seek, which succeeds (returns 0) within the file.
  if (count == 0) return offset > stream->size ? 1 : 0;
  const int fd = static_cast<int>(stream->descriptor.value);
  unsigned long done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<unsigned long>(n);
  }
  return done;
}

void CloseStream(FT_Stream stream) {
  ::close(static_cast<int>(stream->descriptor.value));
  stream->descriptor.value = -1;
}

}  // namespace

std::unique_ptr<TFaceFile> TFaceFile::Open(FT_Library library, const std::string& file,
                                           std::int32_t index) {
  std::unique_ptr<TFaceFile> result(new TFaceFile);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size <= 0) {
    ::close(fd);
    return nullptr;
  }
  FT_StreamRec& stream = result->FStream;
  stream.size = static_cast<unsigned long>(info.st_size);
  stream.descriptor.value = fd;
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
