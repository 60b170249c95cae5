/*
 * Tests a component with a font property and a bitmap property through one write-and-read cycle.
 * The font goes out as one line per attribute, and the bitmap as a hex block that starts with the
 * PNG signature. A read must restore the attributes and pixels without calling the font setter,
 * and writing again must give the same bytes. A second test shows that picture bytes that are not
 * a valid image fail the read at the property's line and column and leave no component behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestComponents.h"
#include "core/ClassRegistry.h"
#include "core/Exceptions.h"
#include "graphics/Bitmap.h"
#include "graphics/Font.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

namespace {

// A component with the graphics layer's own nested objects: a font stored attribute by
// attribute, and a bitmap stored as a PNG image.
class TTestPicture : public TComponent {
  DECLARE_CLASS(TTestPicture)
 public:
  using TComponent::TComponent;
  TFont* Font() const { return FFont.get(); }
  // Copies through Assign instead of replacing the object, and counts each call so a test can tell
  // a setter call from an in-place read.
  void SetFont(TFont* f) {
    FFont->Assign(f);
    ++FontSetterCalls;
  }
  TBitmap* Picture() const { return FPicture.get(); }
  int FontSetterCalls = 0;

 private:
  // Both objects exist from construction, so Font() and Picture() never return null.
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
  std::unique_ptr<TBitmap> FPicture = std::make_unique<TBitmap>();
};
// Picture is published with only a getter, so a read has to fill the existing bitmap.
PUBLISH_CLASS(TTestPicture, TComponent,
              PROPERTIES(Prop<&Self::Font, &Self::SetFont>("Font"),
                         Prop<&Self::Picture>("Picture")))
REGISTER_CLASS(TTestPicture)

TEST(GraphicsFormFile, RoundTripsAFontAttributeByAttributeAndAPictureAsPNG) {
  TTestForm form(nullptr);
  auto* p = new TTestPicture(&form);
  p->SetName("Image1");
  p->Font()->SetName("돋움");
  p->Font()->SetHeight(-27);
  p->Font()->SetCharset(HANGEUL_CHARSET);
  p->Font()->SetPitch(fpVariable);
  p->Font()->SetStyle({fsBold, fsItalic});
  TBitmap* bmp = p->Picture();
  bmp->SetSize(3, 2);
  // Row y, column x is compared again after the read.
  const std::uint32_t pixels[2][3] = {{0xFF0000, 0x008000, 0x000080},
                                      {0xFFFFFF, 0xC0C0C0, 0x000000}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) bmp->ScanLine(y)[x] = pixels[y][x];

  const std::string text = WriteComponent(form);
  // Attributes appear in name order. The charset is written as its number, not a name.
  EXPECT_NE(text.find("    Font.Charset = 129\n"
                      "    Font.Color = clWindowText\n"
                      "    Font.Height = -27\n"
                      "    Font.Name = \"돋움\"\n"
                      "    Font.Pitch = fpVariable\n"
                      "    Font.Style = [fsBold, fsItalic]\n"
                      "    Picture = <\n"
                      "      89504E470D0A1A0A"),
            std::string::npos)
      << text;
  // Only Height is stored, and the writer emits no Font.Size line.
  EXPECT_EQ(text.find("Font.Size"), std::string::npos);

  TTestForm again(nullptr);
  ReadComponent(text, again);
  auto* q = dynamic_cast<TTestPicture*>(again.Components(0));
  ASSERT_NE(q, nullptr);
  // Zero calls means the read set the attributes on the existing font, not through SetFont.
  EXPECT_EQ(q->FontSetterCalls, 0);
  EXPECT_EQ(q->Font()->Name(), "돋움");
  EXPECT_EQ(q->Font()->Height(), -27);
  EXPECT_EQ(q->Font()->Charset(), HANGEUL_CHARSET);
  EXPECT_EQ(q->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  ASSERT_EQ(q->Picture()->Width(), 3);
  ASSERT_EQ(q->Picture()->Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(q->Picture()->ScanLine(y)[x] & 0xFFFFFF, pixels[y][x]) << x << "," << y;
  EXPECT_EQ(WriteComponent(again), text);
}

TEST(GraphicsFormFile, APictureThatIsNotAnImageIsAReadErrorAtItsPlace) {
  TTestForm form(nullptr);
  try {
    ReadComponent("TTestForm F {\n  TTestPicture Image1 {\n    Picture = <89504E47 00>\n  }\n}\n",
                  form);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    // An rfind at position 0 tests for a prefix. Column 15 is where '<' stands on the Picture
    // line.
    EXPECT_EQ(e.Message().rfind("Line 3, column 15, property Image1.Picture: ", 0), 0u)
        << e.Message();
  }
  // The failed read must leave the form with no components.
  EXPECT_EQ(form.ComponentCount(), 0);
}

}  // namespace
