#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DialogRecorder.h"
#include "UiFixture.h"
#include "Unit1.h"
#include "graphics/Bitmap.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "graphics/text/FontKey.h"
#include "graphics/text/TextEngine.h"

// Runs with FONTCONFIG_FILE naming a configuration of the DejaVu faces alone, none of the
// system's rules among them: a machine without a Korean font.

namespace {

bool IsSansFace(const std::string& file) {
  const std::string name = file.substr(file.find_last_of('/') + 1);
  return name.rfind("DejaVuSans", 0) == 0 && name.find("Mono") == std::string::npos;
}

TFontKey Key(const char* name, bool bold = false, bool italic = false, bool korean = false) {
  TFontKey key;
  key.Name = name;
  key.PixelHeight = 27;
  key.Bold = bold;
  key.Italic = italic;
  key.Korean = korean;
  return key;
}

}  // namespace

TEST(NoKoreanFont, TheConfigurationHoldsOnlyDejaVu) {
  const char* config = std::getenv("FONTCONFIG_FILE");
  ASSERT_NE(config, nullptr) << "run through ctest, which names the configuration";
  EXPECT_NE(std::string(config).find("dejavu-only.conf"), std::string::npos);
  EXPECT_EQ(TextEngine::PrimaryFontFile(Key("UnDotum")).find("UnDotum"), std::string::npos);
}

// Every face name the forms use, and one nobody knows, comes to a DejaVu sans face: never the
// math face, the serif or the fixed-pitch one that fontconfig reaches first without rules.
TEST(NoKoreanFont, EveryFaceNameFallsToASansFace) {
  const TFontKey keys[] = {
      Key("돋움", true, true, true),  // the gauge's percentage
      Key("돋움", false, false, true),
      Key("Dotum"),
      Key("DotumChe"),
      Key("MS Sans Serif"),
      Key("Tahoma"),
      Key("A face nobody has"),
      Key(""),
  };
  for (const TFontKey& key : keys) {
    const std::string file = TextEngine::PrimaryFontFile(key);
    EXPECT_TRUE(IsSansFace(file)) << key.Name << " -> " << file;
  }
}

// With no face that has Hangul, a line of Korean and Latin still draws its Latin letters with
// the sans face, as they draw alone, and the Hangul has nothing better than that face's
// missing-glyph box.
TEST(NoKoreanFont, TheLatinPartOfAMixedLineDrawsAsItDrawsAlone) {
  const TFontKey key = Key("돋움", true, true, true);
  for (const TextEngine::TShapedGlyph& g : TextEngine::ShapedGlyphs(key, "Sample 가"))
    EXPECT_TRUE(IsSansFace(g.File)) << g.File;
  const auto draw = [](const char* text) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(260, 40);
    TFont* f = b->Canvas()->Font();
    f->SetName("돋움");
    f->SetCharset(HANGEUL_CHARSET);
    f->SetHeight(-27);
    f->SetStyle({fsBold, fsItalic});
    b->Canvas()->TextOut(0, 0, text);
    return b;
  };
  const auto mixed = draw("Sample 가나");
  const auto latin = draw("Sample");
  const std::int32_t width = latin->Canvas()->TextWidth("Sampl");
  int ink = 0;
  for (std::int32_t y = 0; y < 40; ++y)
    for (std::int32_t x = 0; x < width; ++x) {
      ASSERT_EQ(mixed->ScanLine(y)[x], latin->ScanLine(y)[x]) << x << ", " << y;
      ink += latin->ScanLine(y)[x] != 0x00FFFFFF;
    }
  EXPECT_GT(ink, 200);
}

// The demo's form is made and painted with no error box: it runs without its Korean face.
class NoKoreanFontDemo : public UiTest {};

TEST_F(NoKoreanFontDemo, TheDemoRuns) {
  TDialogRecorder boxes;
  Application->CreateForm(Form1);
  Form1->Show();
  Application->ProcessMessages();
  EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
  EXPECT_TRUE(Form1->Showing());
  Form1 = nullptr;
}
