#include <cmath>
#include <string>

#include "DemoFixture.h"

namespace {

// A stored coordinate scaled by num / den, rounded half away from zero.
std::int32_t Scaled(std::int32_t v, std::int32_t num, std::int32_t den) {
  return static_cast<std::int32_t>(std::lround(static_cast<double>(v) * num / den));
}

}  // namespace

// Loaded on a screen of another resolution, the form scales by the ratio of the text heights its
// font has there and in the description (13 at 96 pixels per inch): every child's edges, and the
// stock gauge's own font. The colour gauge keeps its percentage font as stored, and so its
// height; the form's font keeps its point size.
TEST_F(DemoTest, TheFormScalesToTheScreensResolution) {
  struct Case {
    int ppi;
    std::int32_t textHeight, formFontHeight, stockFontHeight;
  };
  const Case cases[] = {{96, 13, -11, -27}, {120, 16, -13, -33}, {144, 20, -16, -42}};
  struct Child {
    const char* name;
    std::int32_t left, top, width, height;
  };
  const Child children[] = {{"CGauge1", 24, 104, 401, 50},
                            {"Image1", 24, 8, 25, 25},
                            {"TrackBar1", 22, 176, 409, 33},
                            {"UserColorGauge1", 24, 40, 401, 50},
                            {"Memo1", 32, 224, 385, 177}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppi);
    Restart();
    Backend->SetPixelsPerInch(c.ppi);
    CreateDemo();
    EXPECT_EQ(TForm::ScaledTextHeight(13, 96, c.ppi), c.textHeight);
    EXPECT_EQ(Form1->PixelsPerInch(), c.ppi);
    EXPECT_EQ(Form1->TextHeight(), c.textHeight);
    const std::int32_t h = c.textHeight;
    for (const Child& d : children) {
      SCOPED_TRACE(d.name);
      const auto* control = dynamic_cast<TControl*>(Form1->FindComponent(d.name));
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->Left(), Scaled(d.left, h, 13));
      EXPECT_EQ(control->Top(), Scaled(d.top, h, 13));
      EXPECT_EQ(control->Width(), Scaled(d.left + d.width, h, 13) - Scaled(d.left, h, 13));
      EXPECT_EQ(control->Height(), Scaled(d.top + d.height, h, 13) - Scaled(d.top, h, 13));
    }
    // The label sizes itself to its caption, so only its place scales.
    EXPECT_EQ(Form1->Label1->Left(), Scaled(64, h, 13));
    EXPECT_EQ(Form1->Label1->Top(), Scaled(16, h, 13));
    EXPECT_EQ(Form1->ClientWidth(), Scaled(460 - 2 * 4 - 2, h, 13));
    EXPECT_EQ(Form1->Font()->Height(), c.formFontHeight);
    EXPECT_EQ(Form1->Font()->Size(), 8);
    EXPECT_EQ(Form1->CGauge1->Font()->Height(), c.stockFontHeight);
    EXPECT_EQ(Form1->UserColorGauge1->GGPercentFont()->Height(), -27);
  }
}

// The scaled form is drawn at its new size: both gauges fill their scaled rectangles, the
// colour gauge's bevel on its last column and row.
TEST_F(DemoTest, TheScaledGaugesPaintTheirWholeRectangles) {
  Backend->SetPixelsPerInch(144);
  CreateDemo();
  Form1->TrackBar1->SetPosition(100);
  Settle();
  const auto colour = CaptureControl(*Form1->UserColorGauge1);
  const std::int32_t w = colour->Width(), hgt = colour->Height();
  ASSERT_EQ(w, Form1->UserColorGauge1->Width());
  EXPECT_EQ(colour->ScanLine(2)[1], 0x469DF5u);
  EXPECT_EQ(colour->ScanLine(2)[w - 2], 0x469DF5u);
  EXPECT_EQ(colour->ScanLine(hgt - 1)[w / 2], 0xFFFFFFu);
  EXPECT_EQ(colour->ScanLine(0)[w / 2], 0xACA899u);
  const auto stock = CaptureControl(*Form1->CGauge1);
  EXPECT_EQ(stock->ScanLine(2)[stock->Width() - 2], 0x000000u);
  EXPECT_EQ(stock->ScanLine(stock->Height() - 1)[stock->Width() - 1], 0x000000u);
}
