// Feeds pictures to the path a form file's picture takes: binary data in < > read by the form
// reader into a component's bitmap property, decoded as PNG, checked against the pixel cap and
// laid on white where it is transparent. libpng itself is not instrumented here, so a fuzzer
// mutating raw bytes learns little about it; half of the inputs are therefore pictures that the
// target writes itself from a few header bytes (size, colour type, bit depth, interlacing) and
// pixel bytes, valid PNG files whose sizes and kinds reach every check of ours around libpng; the
// other half are taken as they are. The hex text of each picture is laid out as the input's first
// byte says (case, spacing, line breaks), so that the reader's hex parsing is exercised with it.
//
// Besides not crashing, it checks what the path promises: a picture that does not read raises
// EReadError and leaves no component behind; one that reads holds exactly the pixels a direct
// decode gives, and comes back pixel for pixel after writing and reading it again.

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ClassRegistry.h"
#include "core/Component.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/ImageFiles.h"
#include "streaming/FormReader.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_png: %s\n", what);
  std::abort();
}

// A component with a picture, as an image control has, and the form that reads it.
class TFuzzPicture : public TComponent {
  DECLARE_CLASS(TFuzzPicture)
 public:
  using TComponent::TComponent;
  TBitmap* Picture() const { return FPicture.get(); }

 private:
  std::unique_ptr<TBitmap> FPicture = std::make_unique<TBitmap>();
};
PUBLISH_CLASS(TFuzzPicture, TComponent, PROPERTIES(Prop<&Self::Picture>("Picture")))
REGISTER_CLASS(TFuzzPicture)

class TFuzzForm : public TComponent {
  DECLARE_CLASS(TFuzzForm)
 public:
  using TComponent::TComponent;
};
PUBLISH_CLASS(TFuzzForm, TComponent)

// Reads input bytes from the front; past the end it gives zeros.
struct TInput {
  std::span<const std::uint8_t> Data;
  std::size_t At = 0;
  std::uint8_t Byte() { return At < Data.size() ? Data[At++] : 0; }
  std::uint32_t Word() { return std::uint32_t{Byte()} << 8 | Byte(); }
  std::span<const std::uint8_t> Rest() const { return Data.subspan(std::min(At, Data.size())); }
};

// The synthesised pictures stay small enough to write in a moment; beyond the pixel cap only the
// header is written, which still reaches the size checks that run on the header alone.
constexpr std::uint64_t kMaxWrittenPixels = 1 << 12;

std::vector<std::uint8_t> WritePNG(TInput& in) {
  static const int kTypes[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                               PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_PALETTE};
  const std::uint32_t width = std::max<std::uint32_t>(in.Word(), 1);
  std::uint32_t height = std::max<std::uint32_t>(in.Word(), 1);
  // A size up to the pixel cap would make every run allocate the whole picture before libpng
  // finds the data missing, which only slows the fuzzer down; such a picture is written whole
  // at a height that keeps it small. Beyond the cap the header alone is enough.
  const std::uint64_t area = std::uint64_t{width} * height;
  if (area > kMaxWrittenPixels && area <= static_cast<std::uint64_t>(kMaxImagePixels))
    height = std::max<std::uint32_t>(1, kMaxWrittenPixels / width);
  const int type = kTypes[in.Byte() % 5];
  const std::uint8_t depthByte = in.Byte();
  const bool interlaced = depthByte & 0x80;
  int depth = 8;
  if (type == PNG_COLOR_TYPE_GRAY)
    depth = 1 << (depthByte % 5);  // 1, 2, 4, 8, 16
  else if (type == PNG_COLOR_TYPE_PALETTE)
    depth = 1 << (depthByte % 4);  // 1, 2, 4, 8
  else
    depth = depthByte & 1 ? 16 : 8;
  const std::span<const std::uint8_t> pixels = in.Rest();

  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return out;  // a size libpng will not write: an empty picture, which the reader takes too
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
        o->insert(o->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, depth, type,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (type == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[256];
    png_byte alpha[256];
    for (int i = 0; i < 256; ++i) {
      palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i),
                    static_cast<png_byte>(i * 7)};
      alpha[i] = static_cast<png_byte>(pixels.empty() ? 255 : pixels[i % pixels.size()]);
    }
    png_set_PLTE(png, info, palette, 1 << depth);
    png_set_tRNS(png, info, alpha, 1 << depth, nullptr);
  }
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  if (std::uint64_t{width} * height > kMaxWrittenPixels) {
    // The header alone, closed at once: a picture whose size is all there is to check.
    png_destroy_write_struct(&png, &info);
    return out;
  }
  const png_size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<png_byte> row(rowBytes);
  const int passes = png_set_interlace_handling(png);
  std::size_t k = 0;
  for (int pass = 0; pass < passes; ++pass)
    for (std::uint32_t y = 0; y < height; ++y) {
      for (png_byte& b : row) b = pixels.empty() ? 0 : pixels[k++ % pixels.size()];
      png_write_row(png, row.data());
    }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The picture as binary data in a form file, laid out as style says.
std::string FormText(std::span<const std::uint8_t> bytes, std::uint8_t style) {
  const char* digits = style & 1 ? "0123456789abcdef" : "0123456789ABCDEF";
  const std::size_t lineBytes = (style >> 1 & 7) * 8;  // 0: one line
  std::string text = "TFuzzForm F {\n  TFuzzPicture P {\n    Picture = <";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (lineBytes && i % lineBytes == 0) text += "\n      ";
    text += digits[bytes[i] >> 4];
    if (style & 0x10) text += ' ';  // a space may stand even between a byte's two digits
    text += digits[bytes[i] & 15];
  }
  return text + (style & 0x20 ? "\n    >\n  }\n}\n" : ">\n  }\n}\n");
}

// Row by row with memcmp rather than pixel by pixel: the fuzzer traces every comparison in
// instrumented code, which would make these checks cost more than the decode itself.
bool SamePixels(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(a.Width()) * sizeof(std::uint32_t);
  for (std::int32_t y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.ScanLine(y), b.ScanLine(y), rowBytes) != 0) return false;
  return true;
}

// Whether any pixel kept a byte above its 0x00RRGGBB colour.
bool AnyAlpha(const TBitmap& bitmap) {
  std::uint32_t bits = 0;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y)
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) bits |= bitmap.ScanLine(y)[x];
  return (bits >> 24) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte chooses; a real PNG file (whose first byte is 0x89) is taken whole.
  TInput in{std::span(data, size)};
  const std::uint8_t mode = in.Byte();
  std::vector<std::uint8_t> picture;
  if (mode & 0x40)
    picture = WritePNG(in);
  else
    picture.assign(data, data + size);

  TFuzzForm form(nullptr);
  try {
    ReadComponent(FormText(picture, mode), form);
  } catch (const EReadError&) {
    if (form.ComponentCount() != 0) Fail("a failed read left a component behind");
    // The reader's verdict must be the decoder's own.
    TBitmap direct;
    direct.SetSize(3, 2);
    try {
      DecodePNG(picture, direct);
    } catch (const EReadError&) {
      if (direct.Width() != 3 || direct.Height() != 2) Fail("a failed decode changed the bitmap");
      return 0;
    }
    if (!picture.empty()) Fail("the reader refused a picture that decodes");
    return 0;
  }
  const TBitmap& read = *static_cast<TFuzzPicture*>(form.Components(0))->Picture();
  if (picture.empty()) {
    if (read.Width() != 0 || read.Height() != 0) Fail("empty data did not empty the picture");
    return 0;
  }
  TBitmap direct;
  DecodePNG(picture, direct);
  if (!SamePixels(read, direct)) Fail("the property's pixels differ from a direct decode");
  if (AnyAlpha(read)) Fail("a pixel kept an alpha byte");
  TBitmap again;
  DecodePNG(EncodePNG(read), again);
  if (!SamePixels(read, again)) Fail("pixels changed in a round trip");
  return 0;
}
