#include "CGaugeFixture.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"

// Form files through the real writer and reader: a gauge at its defaults stores its bounds alone
// (its font is the form's, which the form stores), and every value that differs comes back.
TEST_F(CGaugeTest, StoresWhatDiffersFromItsDefaultsAndReadsItBack) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* gauge = new TCGauge(&form);
  gauge->SetName("CGauge1");
  gauge->SetParent(&form);
  gauge->SetBounds(24, 104, 401, 50);
  const std::string plain = WriteComponent(form);
  const std::string bounds =
      "  TCGauge CGauge1 {\n"
      "    Left = 24\n"
      "    Top = 104\n"
      "    Width = 401\n"
      "    Height = 50\n";
  ASSERT_NE(plain.find(bounds + "  }\n"), std::string::npos) << plain;

  gauge->SetKind(gkPie);
  gauge->SetBackColor(clSilver);
  gauge->SetBorderStyle(bsNone);
  gauge->SetForeColor(clNavy);
  gauge->SetMinValue(-50);
  gauge->SetMaxValue(50);
  gauge->SetProgress(10);
  gauge->SetShowText(false);
  gauge->Font()->SetHeight(-27);
  const std::string text = WriteComponent(form);
  const std::string::size_type at = text.find(bounds);
  ASSERT_NE(at, std::string::npos) << text;
  const std::string own = text.substr(at + bounds.size());
  EXPECT_NE(own.find("    ParentFont = False\n"), std::string::npos) << own;
  EXPECT_NE(own.find("    Kind = gkPie\n"
                     "    BackColor = clSilver\n"
                     "    BorderStyle = bsNone\n"
                     "    ForeColor = clNavy\n"
                     "    MinValue = -50\n"
                     "    MaxValue = 50\n"
                     "    Progress = 10\n"
                     "    ShowText = False\n"),
            std::string::npos)
      << own;

  TForm loaded(nullptr);
  ReadComponent(text, loaded);
  auto* back = dynamic_cast<TCGauge*>(loaded.FindComponent("CGauge1"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Kind(), gkPie);
  EXPECT_EQ(back->BackColor(), clSilver);
  EXPECT_EQ(back->BorderStyle(), bsNone);
  EXPECT_EQ(back->ForeColor(), clNavy);
  EXPECT_EQ(back->MinValue(), -50);
  EXPECT_EQ(back->MaxValue(), 50);
  EXPECT_EQ(back->Progress(), 10);
  EXPECT_EQ(back->PercentDone(), 60);
  EXPECT_FALSE(back->ShowText());
  EXPECT_FALSE(back->ParentFont());
  EXPECT_EQ(back->Font()->Height(), -27);
}

// A range above the default one reads back whole, although its minimum is read first and lies
// above the default maximum then.
TEST_F(CGaugeTest, ARangeAboveTheDefaultOneReadsBack) {
  TForm loaded(nullptr);
  ReadComponent(
      "TForm Form1 {\n"
      "  TCGauge CGauge1 {\n"
      "    MinValue = 200\n"
      "    MaxValue = 300\n"
      "    Progress = 250\n"
      "  }\n"
      "}\n",
      loaded);
  auto* gauge = dynamic_cast<TCGauge*>(loaded.FindComponent("CGauge1"));
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->MinValue(), 200);
  EXPECT_EQ(gauge->MaxValue(), 300);
  EXPECT_EQ(gauge->PercentDone(), 50);
}

// The demo's stock gauge loaded where the form's text is 16 pixels high rather than 13: its
// bounds and its own font scale by 16 / 13 with the form.
TEST_F(CGaugeTest, ScalesWithTheFormAndKeepsItsOwnFontInStep) {
  TForm loaded(nullptr);
  ReadComponent(
      "TForm Form1 {\n"
      "  PixelsPerInch = 96\n"
      "  TextHeight = 13\n"
      "  TCGauge CGauge1 {\n"
      "    Left = 24\n"
      "    Top = 104\n"
      "    Width = 401\n"
      "    Height = 50\n"
      "    Font.Height = -27\n"
      "    ParentFont = False\n"
      "  }\n"
      "}\n",
      loaded);
  loaded.ScaleToResolution(120);
  auto* gauge = dynamic_cast<TCGauge*>(loaded.FindComponent("CGauge1"));
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->BoundsRect(), Rect(30, 128, 523, 190));
  EXPECT_EQ(gauge->Font()->Height(), -33);
}
