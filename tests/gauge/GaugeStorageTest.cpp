#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GaugeFixture.h"
#include "graphics/Font.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"
#include "DialogRecorder.h"

namespace {

// Form files through the real writer and reader: a form holding one gauge.
class GaugeStorageTest : public GaugeTest {
 protected:
  void TearDown() override {
    FLoaded.clear();
    GaugeTest::TearDown();
  }

  TUserColorGauge* NewGauge(TForm& form) {
    auto* gauge = new TUserColorGauge(&form);
    gauge->SetName("UserColorGauge1");
    gauge->SetParent(&form);
    return gauge;
  }

  // Reads a form file into a new form and returns its gauge.
  TUserColorGauge* Load(const std::string& text) {
    FLoaded.push_back(std::make_unique<TForm>(nullptr));
    TForm* form = FLoaded.back().get();
    ReadComponent(text, *form);
    EXPECT_EQ(form->ComponentCount(), 1);
    auto* gauge = dynamic_cast<TUserColorGauge*>(form->FindComponent("UserColorGauge1"));
    EXPECT_NE(gauge, nullptr);
    return gauge;
  }

  TUserColorGauge* RoundTrip(const TUserColorGauge& gauge) {
    return Load(WriteComponent(*gauge.Owner()));
  }

  std::vector<std::unique_ptr<TForm>> FLoaded;

  static std::string FormWith(const std::string& gaugeLines) {
    return "TForm Form1 {\n  TUserColorGauge UserColorGauge1 {\n" + gaugeLines + "  }\n}\n";
  }
};

// The writer leaves out every value equal to its storage default, so only the maximum and the
// colours that differ from clBlack, plus the font's attributes, are written, in published order.
TEST_F(GaugeStorageTest, WritesTheDemoGaugesStoredProperties) {
  TForm form(nullptr);
  form.SetName("Form1");
  TUserColorGauge* gauge = NewGauge(form);
  gauge->SetBounds(24, 40, 401, 50);
  gauge->SetBackTextColor(clGreen);
  TFont* f = gauge->GGPercentFont();
  f->SetHeight(-27);
  f->SetStyle({fsBold, fsItalic});
  const std::string text = WriteComponent(form);
  const std::string::size_type at = text.find("  TUserColorGauge UserColorGauge1 {\n");
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_EQ(text.substr(at),
            "  TUserColorGauge UserColorGauge1 {\n"
            "    Left = 24\n"
            "    Top = 40\n"
            "    Width = 401\n"
            "    Height = 50\n"
            "    GGMaxValue = 100\n"
            "    GGForeColor = 16096582\n"
            "    GGForeTextColor = clWhite\n"
            "    GGBackColor = 14737632\n"
            "    GGBackTextColor = clGreen\n"
            "    GGBevelLTColor = 10070188\n"
            "    GGBevelRBColor = clWhite\n"
            "    GGPercentFont.Charset = 129\n"
            "    GGPercentFont.Color = clWindowText\n"
            "    GGPercentFont.Height = -27\n"
            "    GGPercentFont.Name = \"돋움\"\n"
            "    GGPercentFont.Pitch = fpVariable\n"
            "    GGPercentFont.Style = [fsBold, fsItalic]\n"
            "  }\n"
            "}\n");
}

TEST_F(GaugeStorageTest, EveryStoredValueComesBack) {
  TForm form(nullptr);
  TUserColorGauge* gauge = NewGauge(form);
  gauge->SetKind(ucgkVerticalBar);
  gauge->SetMaxValue(2147483647);
  gauge->SetMinValue(-2147483647);
  gauge->SetProgress(-12345);
  gauge->SetForeColor(clRed);
  gauge->SetForeTextColor(clLime);
  gauge->SetBackColor(clBlue);
  gauge->SetBackTextColor(clYellow);
  gauge->SetBevelLTColor(clBtnFace);
  gauge->SetBevelRBColor(clNavy);
  gauge->SetBevelWidth(0);
  gauge->GGPercentFont()->SetName("DejaVu Sans");
  TDialogRecorder dialogs;
  const TUserColorGauge* loaded = RoundTrip(*gauge);
  EXPECT_TRUE(dialogs.Texts().empty());
  EXPECT_EQ(loaded->GGKind(), ucgkVerticalBar);
  EXPECT_EQ(loaded->GGMaxValue(), 2147483647);
  EXPECT_EQ(loaded->GGMinValue(), -2147483647);
  EXPECT_EQ(loaded->GGProgress(), -12345);
  EXPECT_EQ(loaded->GGForeColor(), clRed);
  EXPECT_EQ(loaded->GGForeTextColor(), clLime);
  EXPECT_EQ(loaded->GGBackColor(), clBlue);
  EXPECT_EQ(loaded->GGBackTextColor(), clYellow);
  EXPECT_EQ(loaded->GGBevelLTColor(), clBtnFace);
  EXPECT_EQ(loaded->GGBevelRBColor(), clNavy);
  EXPECT_EQ(loaded->GGBevelWidth(), 0);
  EXPECT_EQ(loaded->GGPercentFont()->Name(), "DejaVu Sans");
}

// A black colour equals its storage default, so it is not written, and the reloaded gauge keeps
// its constructed colour instead.
TEST_F(GaugeStorageTest, BlackColoursAreNotStoredAndReloadAsConstructed) {
  struct TColourCase {
    const char* Property;
    void (TUserColorGauge::*Set)(TColor);
    TColor (TUserColorGauge::*Get)() const;
    TColor Constructed;
  };
  const TColourCase cases[] = {
      {"GGForeColor", &TUserColorGauge::SetForeColor, &TUserColorGauge::GGForeColor,
       ColorOf(16096582)},
      {"GGForeTextColor", &TUserColorGauge::SetForeTextColor, &TUserColorGauge::GGForeTextColor,
       clWhite},
      {"GGBackColor", &TUserColorGauge::SetBackColor, &TUserColorGauge::GGBackColor,
       ColorOf(14737632)},
      {"GGBevelLTColor", &TUserColorGauge::SetBevelLTColor, &TUserColorGauge::GGBevelLTColor,
       ColorOf(10070188)},
      {"GGBevelRBColor", &TUserColorGauge::SetBevelRBColor, &TUserColorGauge::GGBevelRBColor,
       clWhite},
  };
  for (const TColourCase& c : cases) {
    SCOPED_TRACE(c.Property);
    TForm form(nullptr);
    TUserColorGauge* gauge = NewGauge(form);
    (gauge->*c.Set)(clBlack);
    const std::string text = WriteComponent(form);
    EXPECT_EQ(text.find(std::string(c.Property) + " ="), std::string::npos) << text;
    EXPECT_EQ((Load(text)->*c.Get)(), c.Constructed);
  }
}

// A maximum of 0 equals its storage default: a range of -100 to 0 is stored as the minimum
// alone and comes back as -100 to 100.
TEST_F(GaugeStorageTest, MaximumOfZeroIsNotStored) {
  TForm form(nullptr);
  TUserColorGauge* gauge = NewGauge(form);
  gauge->SetMinValue(-100);
  gauge->SetMaxValue(0);
  const std::string text = WriteComponent(form);
  EXPECT_EQ(text.find("GGMaxValue"), std::string::npos) << text;
  EXPECT_NE(text.find("GGMinValue = -100\n"), std::string::npos) << text;
  TDialogRecorder dialogs;
  const TUserColorGauge* loaded = Load(text);
  EXPECT_TRUE(dialogs.Texts().empty());
  EXPECT_EQ(loaded->GGMinValue(), -100);
  EXPECT_EQ(loaded->GGMaxValue(), 100);
}

// The reader applies stored values through the setters in file order, which is published
// order, so a rule broken on the way shows its dialog and loading goes on.
TEST_F(GaugeStorageTest, LoadingOrderDecidesWhichValueIsRejected) {
  struct TLoadCase {
    const char* Name;
    const char* Lines;
    std::vector<std::string> Dialogs;
    std::int32_t Min, Max;
  };
  const TLoadCase cases[] = {
      {"maximum applied while the minimum is still 0",
       "    GGMaxValue = -200\n    GGMinValue = -300\n",
       {"Value must be between 1 and 2147483647"},
       -300,
       100},
      {"minimum above the constructed maximum",
       "    GGMinValue = 150\n",
       {"Value must be between -2147483647 and 99"},
       0,
       100},
      {"both accepted in order", "    GGMaxValue = 500\n    GGMinValue = 150\n", {}, 150, 500},
  };
  for (const TLoadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDialogRecorder dialogs;
    const TUserColorGauge* loaded = Load(FormWith(c.Lines));
    EXPECT_EQ(dialogs.Texts(), c.Dialogs);
    EXPECT_EQ(loaded->GGMinValue(), c.Min);
    EXPECT_EQ(loaded->GGMaxValue(), c.Max);
  }
}

// The font's stored attributes are set on the gauge's own font object, not through SetFont, and
// a bevel preset in a file is applied but never written back.
TEST_F(GaugeStorageTest, FontAttributesLoadIntoTheOwnFontAndPresetsAreNotStored) {
  TUserColorGauge* loaded =
      Load(FormWith("    GGBevelSelect = ucbsOuter\n    GGPercentFont.Height = -27\n"
                    "    GGPercentFont.Style = [fsBold]\n"));
  EXPECT_EQ(loaded->GGPercentFont()->Height(), -27);
  EXPECT_EQ(loaded->GGPercentFont()->Style(), TFontStyles{fsBold});
  EXPECT_EQ(loaded->GGPercentFont()->Name(), "돋움");
  EXPECT_EQ(loaded->GGBevelLTColor(), clWhite);
  EXPECT_EQ(loaded->GGBevelSelect(), Select);
  EXPECT_EQ(WriteComponent(*loaded->Owner()).find("GGBevelSelect"), std::string::npos);
}

}  // namespace
