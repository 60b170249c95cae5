#include <climits>

#include "CGaugeFixture.h"
#include "core/ClassRegistry.h"

TEST_F(CGaugeTest, ProgressIsClampedAndTheRangeKeepsItsOrder) {
  TCGauge gauge(nullptr);
  EXPECT_EQ(gauge.PercentDone(), 0);
  gauge.SetProgress(140);
  EXPECT_EQ(gauge.Progress(), 100);
  gauge.SetProgress(-3);
  EXPECT_EQ(gauge.Progress(), 0);
  gauge.SetProgress(57);
  EXPECT_EQ(gauge.PercentDone(), 57);

  // A narrower range takes the progress along into it.
  gauge.SetMaxValue(40);
  EXPECT_EQ(gauge.Progress(), 40);
  EXPECT_EQ(gauge.PercentDone(), 100);
  // A minimum above the maximum moves the maximum up to it, and the other way round.
  gauge.SetMinValue(60);
  EXPECT_EQ(gauge.MaxValue(), 60);
  EXPECT_EQ(gauge.Progress(), 60);
  gauge.SetMaxValue(20);
  EXPECT_EQ(gauge.MinValue(), 20);
  EXPECT_EQ(gauge.PercentDone(), 0) << "an empty range";
}

TEST_F(CGaugeTest, AddProgressSaturatesThenClamps) {
  TCGauge gauge(nullptr);
  gauge.SetMinValue(INT32_MIN);
  gauge.SetMaxValue(INT32_MAX);
  gauge.SetProgress(INT32_MAX - 1);
  gauge.AddProgress(10);
  EXPECT_EQ(gauge.Progress(), INT32_MAX);
  gauge.SetProgress(INT32_MIN + 1);
  gauge.AddProgress(-10);
  EXPECT_EQ(gauge.Progress(), INT32_MIN);
  gauge.SetMaxValue(100);
  gauge.SetMinValue(0);
  gauge.AddProgress(30);
  gauge.AddProgress(30);
  EXPECT_EQ(gauge.Progress(), 60);
}

// A range of 0 .. 300 makes three progress values share each percentage, so a change that keeps
// the percentage is seen to repaint nothing; each repaint presents the gauge's rectangle alone.
TEST_F(CGaugeTest, RepaintsItsRectangleOnlyWhenThePercentageChanges) {
  TCGauge* gauge = MakeGauge(30, 8, 60, 20);
  gauge->SetMaxValue(300);
  Backend->ClearPresentLog();
  struct TStep {
    std::int32_t Progress, Percent, Repaints;
  } steps[] = {
      {1, 0, 0},     {2, 0, 0},     {3, 1, 1},    {5, 1, 0},   {6, 2, 1},
      {300, 100, 1}, {900, 100, 0}, {299, 99, 1}, {-40, 0, 1}, {0, 0, 0},
  };
  for (const TStep& s : steps) {
    gauge->SetProgress(s.Progress);
    EXPECT_EQ(gauge->PercentDone(), s.Percent) << "progress " << s.Progress;
    const auto log = Backend->PresentLog();
    EXPECT_EQ(static_cast<int>(log.size()), s.Repaints) << "progress " << s.Progress;
    for (const auto& present : log) EXPECT_EQ(present.Area, gauge->FormRect());
    Backend->ClearPresentLog();
  }
  // A range change that keeps the percentage repaints nothing either.
  gauge->SetProgress(150);
  Backend->ClearPresentLog();
  gauge->SetMaxValue(600);
  gauge->SetProgress(300);
  EXPECT_EQ(Backend->PresentLog().size(), 2u) << "50 % to 25 % and back";
  Backend->ClearPresentLog();
  gauge->SetMinValue(-1);  // 301 of 601 is still 50 %
  EXPECT_TRUE(Backend->PresentLog().empty());
}

TEST_F(CGaugeTest, TheInstallerRegistersTheClass) {
  const TClassInfo* info = GetClass("TCGauge");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info, &TCGauge::ClassInfo());
}
