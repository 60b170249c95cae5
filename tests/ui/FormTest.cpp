#include <limits>

#include "UiFixture.h"

TEST_F(UiTest, WidthAndHeightIncludeTheFrameAndTheWindowGetsTheClientArea) {
  TForm* form = new TForm(Application);
  form->SetBounds(424, 288, 460, 451);
  form->SetBorderWidth(1);
  EXPECT_EQ(form->ClientWidth(), 460 - 2 * TForm::kFrameWidth - 2);
  EXPECT_EQ(form->ClientHeight(), 451 - 2 * TForm::kFrameWidth - TForm::kCaptionHeight - 2);
  form->Show();
  const auto* w = Backend->Window(form->WindowId());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(
      w->ScreenBounds,
      Bounds(424 + TForm::kFrameWidth, 288 + TForm::kFrameWidth + TForm::kCaptionHeight,
             460 - 2 * TForm::kFrameWidth, 451 - 2 * TForm::kFrameWidth - TForm::kCaptionHeight));
  // The border margin shows the form's colour.
  EXPECT_EQ(Pixel(form, 0, 0), Px(clBtnFace));

  // A resize by the user keeps the frame nominal around the new window area.
  TBackendEvent resize;
  resize.Kind = TBackendEventKind::Resize;
  resize.Window = form->WindowId();
  resize.Size = {300, 200};
  Backend->Inject(resize);
  Application->ProcessMessages();
  EXPECT_EQ(form->Width(), 300 + 2 * TForm::kFrameWidth);
  EXPECT_EQ(form->ClientHeight(), 200 - 2);
}

TEST(ScaleRule, TheTextHeightScalesWithTheResolution) {
  struct Case {
    int ppi;
    int height;
  };
  for (const Case c : {Case{96, 13}, Case{120, 16}, Case{144, 20}, Case{72, 10}, Case{192, 26}})
    EXPECT_EQ(TForm::ScaledTextHeight(13, 96, c.ppi), c.height) << c.ppi;
}

TEST_F(UiTest, AFormLoadedAtAnotherResolutionScalesItsChildrenAndTheirOwnFonts) {
  TForm* form = MakeForm(460, 451);
  auto* own = new TProbe(form, nullptr, "own");
  own->SetParent(form);
  own->SetBounds(24, 40, 401, 50);
  own->Font()->SetHeight(-27);
  ASSERT_FALSE(own->ParentFont());
  auto* shared = new TProbe(form, nullptr, "shared");
  shared->SetParent(form);
  ASSERT_TRUE(shared->ParentFont());

  form->ScaleToResolution(96);  // the designed resolution: nothing changes
  EXPECT_EQ(own->BoundsRect(), Bounds(24, 40, 401, 50));

  form->ScaleToResolution(120);  // text 16 high instead of 13
  EXPECT_EQ(own->BoundsRect(), Rect(30, 49, 523, 111));
  EXPECT_EQ(own->Font()->Height(), -33);
  EXPECT_EQ(form->ClientWidth(), 566);
  EXPECT_EQ(form->TextHeight(), 16);
  EXPECT_EQ(form->PixelsPerInch(), 120);
  // A child that follows the form's font follows its new resolution.
  EXPECT_EQ(shared->Font()->Height(), form->Font()->Height());
  EXPECT_EQ(form->Font()->Size(), 8);
}

TEST_F(UiTest, ScalingAChildThatSpansTheRangeKeepsItsEdgesWithinIt) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  TForm* form = MakeForm(40, 20);
  auto* child = new TProbe(form, nullptr, "child");
  child->SetParent(form);
  // From -2^30 down a whole range: doubled, the top lands exactly on the least coordinate and
  // the bottom edge's distance from it would pass the range.
  child->SetBounds(kMin / 2, kMin / 2, kMax, kMax);
  form->ScaleToResolution(192);
  ASSERT_EQ(form->TextHeight(), 26);
  EXPECT_EQ(child->Left(), kMin);
  EXPECT_EQ(child->Top(), kMin);
  EXPECT_EQ(child->Width(), kMax);
  EXPECT_EQ(child->Height(), kMax);
}

TEST_F(UiTest, AFormWithChildrenGoesWithEverythingItHeld) {
  static int destroyed = 0;
  struct TCounted : TProbe {
    using TProbe::TProbe;
    ~TCounted() override { ++destroyed; }
  };
  destroyed = 0;
  TForm* form = MakeForm(40, 20);
  auto* outer = new TCounted(form, nullptr, "outer");
  outer->SetParent(form);
  outer->SetTabStop(true);
  outer->SetBounds(0, 0, 20, 10);
  auto* inner = new TCounted(form, nullptr, "inner");
  inner->SetParent(outer);
  inner->SetBounds(2, 2, 5, 5);
  auto* loose = new TCounted(nullptr, nullptr, "loose");  // owned by no one, held by its parent
  loose->SetParent(form);
  Application->SetTimer(inner, 1, 10);
  form->Show();
  Backend->Inject([] {
    TBackendEvent e;
    e.Kind = TBackendEventKind::MouseDown;
    e.Button = 1;
    e.Pos = {3, 3};
    return e;
  }());
  Application->ProcessMessages();
  ASSERT_EQ(Application->MouseCapture(), inner);
  delete form;
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(Application->MouseCapture(), nullptr);
  EXPECT_EQ(Backend->ActiveTimerCount(), 0);
  EXPECT_TRUE(Backend->WindowIds().empty());
  EXPECT_TRUE(Application->Forms().empty());
}

TEST_F(UiTest, BoundsStayWithinTheIntegerRangeWhateverIsAskedFor) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t left, top, width, height;
    TRect expected;
  };
  const Case cases[] = {
      {kMax, 0, 100, 10, {kMax, 0, kMax, 10}},  // as a form file may ask
      {kMax - 10, kMax - 3, 100, 100, {kMax - 10, kMax - 3, kMax, kMax}},
      {-5, kMin, kMax, 7, {-5, kMin, kMax - 5, kMin + 7}},
      {kMin, kMin, kMax, kMax, {kMin, kMin, -1, -1}},
      {1, 2, -3, kMin, {1, 2, 1, 2}},  // negative sizes are 0
  };
  TForm* form = MakeForm(40, 20, 2);
  auto* child = new TProbe(form, nullptr, "child");
  child->SetParent(form);
  form->Show();  // so that moving the child invalidates its old and new places
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " " << c.width << "x" << c.height);
    child->SetBounds(c.left, c.top, c.width, c.height);
    EXPECT_EQ(child->BoundsRect(), c.expected);
    EXPECT_EQ(child->Width(), c.expected.Width());
    form->PaintPending();
    auto* hidden = new TControl(nullptr);
    hidden->SetBounds(c.left, c.top, c.width, c.height);
    EXPECT_EQ(hidden->BoundsRect(), c.expected);
    delete hidden;
  }
  // A form far off, with a border wider than any window: its client area is empty, and the
  // sizes asked for through it are cut at the edge.
  const std::int32_t borders[] = {kMax, kMax / 2, 1};
  for (std::int32_t border : borders) {
    SCOPED_TRACE(border);
    TForm* far = MakeForm(40, 20);
    far->SetBounds(kMax - 100, kMax - 100, 50, 50);
    far->SetBorderWidth(border);
    EXPECT_GE(far->BorderWidth(), 1);
    EXPECT_TRUE(far->ClientRect().IsEmpty() || border == 1);
    far->SetClientWidth(kMax);
    far->SetClientHeight(kMax);
    EXPECT_EQ(far->BoundsRect().Right, kMax);
    EXPECT_EQ(far->BoundsRect().Bottom, kMax);
    far->Show();
    EXPECT_GE(far->ClientToScreen({0, 0}).X, far->Left());
    delete far;
  }
}
