#include <algorithm>
#include <limits>

#include "UiFixture.h"
#include "graphics/Bitmap.h"
#include "ControlCapture.h"
#include "ui/GraphicControl.h"

namespace {

TProbe* AddProbe(TWinControl* parent, std::vector<std::string>* log, const std::string& name,
                 TRect r) {
  auto* p = new TProbe(
      parent->GetParentForm() ? static_cast<TComponent*>(parent->GetParentForm()) : parent, log,
      name);
  p->SetParent(parent);
  p->SetBoundsRect(r);
  return p;
}

// Every pixel of the form's presented window: inside one of the rectangles (form coordinates)
// it must have that rectangle's colour (the last match wins), elsewhere the background colour.
void ExpectPicture(const THeadlessBackend& b, const TForm& form, std::uint32_t background,
                   const std::vector<std::pair<TRect, std::uint32_t>>& areas) {
  const TSize ws = form.WindowSize();
  int wrong = 0;
  for (std::int32_t y = 0; y < ws.cy; ++y)
    for (std::int32_t x = 0; x < ws.cx; ++x) {
      std::uint32_t want = background;
      for (const auto& [r, c] : areas)
        if (r.Contains({x, y})) want = c;
      const std::uint32_t got = b.PresentedPixel(form.WindowId(), x, y);
      if (got != want && ++wrong <= 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << got << ", want "
                      << want;
    }
  EXPECT_EQ(wrong, 0);
}

}  // namespace

TEST_F(UiTest, CreationAndEraseReachAnOverridingDispatchWhenTheFormIsShown) {
  std::vector<std::string> log;
  TForm* form = MakeForm(20, 10);
  TProbe* probe = AddProbe(form, &log, "p", Bounds(3, 2, 12, 6));
  EXPECT_FALSE(probe->HandleAllocated());
  EXPECT_TRUE(log.empty()) << "no window before the form is shown";
  form->Show();
  EXPECT_TRUE(probe->HandleAllocated());
  EXPECT_EQ(log, (std::vector<std::string>{"p:create", "p:erase", "p:paint"}));
}

TEST_F(UiTest, RefreshPaintsAndPresentsBeforeItReturns) {
  std::vector<std::string> log;
  TForm* form = MakeForm(20, 10);
  TProbe* probe = AddProbe(form, &log, "p", Bounds(3, 2, 12, 6));
  form->Show();
  probe->PaintColor = clRed;
  log.clear();
  Backend->ClearPresentLog();
  probe->Refresh();
  EXPECT_EQ(log, (std::vector<std::string>{"p:erase", "p:paint"}));
  const auto presents = Backend->PresentLog();
  ASSERT_EQ(presents.size(), 1u);
  EXPECT_EQ(presents[0].Area, Bounds(3, 2, 12, 6));
  ExpectPicture(*Backend, *form, Px(clWhite), {{Bounds(3, 2, 12, 6), Px(clRed)}});
}

TEST_F(UiTest, RefreshDoesNothingWhileThereIsNoWindowToPaint) {
  std::vector<std::string> log;
  TForm* form = MakeForm(20, 10);
  TProbe* probe = AddProbe(form, &log, "p", Bounds(3, 2, 12, 6));
  probe->Refresh();  // the form has never been shown
  EXPECT_EQ(probe->Paints, 0);
  TProbe orphan(nullptr, &log, "o");  // no parent at all
  orphan.SetBounds(0, 0, 5, 5);
  orphan.Refresh();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Backend->PresentCount(), 0);

  form->Show();
  probe->SetVisible(false);
  const int presents = Backend->PresentCount();
  probe->Refresh();  // hidden: nothing either
  EXPECT_EQ(probe->Paints, 1);
  EXPECT_EQ(Backend->PresentCount(), presents);
}

TEST_F(UiTest, RoutingEraseElsewhereMeansTheControlIsNeverErased) {
  struct Case {
    bool swallow;
    std::uint32_t expected;
  };
  // The control paints nothing itself, so what shows is what the erase left: the control's own
  // colour when the default handling runs, and the untouched surface (black) when it never does.
  for (const Case c : {Case{false, Px(clRed)}, Case{true, 0x000000u}}) {
    SCOPED_TRACE(c.swallow);
    TForm* form = MakeForm(20, 10);
    TProbe* probe = AddProbe(form, nullptr, "p", Bounds(3, 2, 12, 6));
    probe->SwallowErase = c.swallow;
    probe->PaintsNothing = true;
    probe->SetColor(clRed);
    form->Show();
    probe->Refresh();
    ExpectPicture(*Backend, *form, Px(clWhite), {{Bounds(3, 2, 12, 6), c.expected}});
    delete form;
  }
}

TEST_F(UiTest, ChildWindowsClipTheirParentAndAreKeptInsideIt) {
  std::vector<std::string> log;
  TForm* form = MakeForm(24, 12);
  TProbe* parent = AddProbe(form, &log, "parent", Bounds(2, 2, 14, 8));
  parent->PaintColor = clRed;
  // The child reaches past the parent's right and bottom edges.
  TProbe* child = AddProbe(parent, &log, "child", Bounds(9, 4, 10, 10));
  child->PaintColor = clLime;
  form->Show();
  const std::vector<std::pair<TRect, std::uint32_t>> picture = {{Bounds(2, 2, 14, 8), Px(clRed)},
                                                                {Rect(11, 6, 16, 10), Px(clLime)}};
  ExpectPicture(*Backend, *form, Px(clWhite), picture);

  // The parent paints its whole area again; the child's pixels stay as they are.
  child->PaintColor = clBlue;  // would show if the child were painted again
  log.clear();
  parent->Refresh();
  EXPECT_EQ(log, (std::vector<std::string>{"parent:erase", "parent:paint"}));
  ExpectPicture(*Backend, *form, Px(clWhite), picture);
}

namespace {
class TLoggingForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<const std::uint32_t*> EraseSurfaces;
  void Dispatch(TMessage& m) override {
    if (m.Msg == WM_ERASEBKGND)
      EraseSurfaces.push_back(reinterpret_cast<HDC>(m.WParam)->Surface.Pixels);
    TForm::Dispatch(m);
  }
};

class TSquare : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  TColor Fill = clYellow;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    Canvas()->Brush()->SetColor(Fill);
    Canvas()->FillRect(ClientRect());
  }
};
}  // namespace

TEST_F(UiTest, ADoubleBufferedFormNeverErasesOnItsWindowSurface) {
  for (bool buffered : {false, true}) {
    SCOPED_TRACE(buffered);
    auto* form = new TLoggingForm(Application);
    form->SetBorderWidth(1);
    form->SetClientWidth(20);
    form->SetClientHeight(10);
    form->SetColor(clWhite);
    form->SetDoubleBuffered(buffered);
    auto* square = new TSquare(form);
    square->SetParent(form);
    square->SetBounds(1, 1, 4, 3);
    TProbe* probe = AddProbe(form, nullptr, "p", Bounds(8, 2, 6, 5));
    probe->PaintColor = clRed;
    form->Show();

    ASSERT_FALSE(form->EraseSurfaces.empty());
    const std::uint32_t* window = Backend->WindowSurface(form->WindowId()).Pixels;
    for (const std::uint32_t* s : form->EraseSurfaces) EXPECT_EQ(s == window, !buffered);
    // The child window itself paints on the window surface either way.
    ASSERT_FALSE(probe->EraseSurfaces.empty());
    EXPECT_EQ(probe->EraseSurfaces.back(), window);
    // Border margin and background in the form's colour, the windowless child drawn, the
    // child window untouched by the copy of the buffer.
    ExpectPicture(*Backend, *form, Px(clWhite),
                  {{Bounds(2, 2, 4, 3), Px(clYellow)}, {Bounds(9, 3, 6, 5), Px(clRed)}});

    // Painting the form again leaves the child window's pixels alone.
    probe->PaintColor = clBlue;
    form->Repaint();
    ExpectPicture(*Backend, *form, Px(clWhite),
                  {{Bounds(2, 2, 4, 3), Px(clYellow)}, {Bounds(9, 3, 6, 5), Px(clRed)}});
    delete form;
  }
}

TEST_F(UiTest, AnOpaqueWindowlessControlRepaintsOnlyItsOwnRectangle) {
  TForm* form = MakeForm(20, 10);
  form->SetDoubleBuffered(true);
  auto* square = new TSquare(form);
  square->SetParent(form);
  square->SetBounds(3, 2, 5, 4);
  square->SetControlStyle(square->ControlStyle() + TControlStyle{csOpaque});
  form->Show();
  Backend->ClearPresentLog();
  square->Fill = clGreen;
  square->Refresh();
  const auto presents = Backend->PresentLog();
  ASSERT_EQ(presents.size(), 1u);
  EXPECT_EQ(presents[0].Area, Bounds(3, 2, 5, 4));
  ExpectPicture(*Backend, *form, Px(clWhite), {{Bounds(3, 2, 5, 4), Px(clGreen)}});

  // A transparent one has its parent paint the rectangle again, background first.
  square->SetControlStyle(square->ControlStyle() - TControlStyle{csOpaque});
  square->Fill = clNavy;
  square->Refresh();
  ExpectPicture(*Backend, *form, Px(clWhite), {{Bounds(3, 2, 5, 4), Px(clNavy)}});
}

TEST_F(UiTest, InvalidateWaitsForTheLoopAndAnExposeIsPaintedAgain) {
  std::vector<std::string> log;
  TForm* form = MakeForm(20, 10);
  TProbe* probe = AddProbe(form, &log, "p", Bounds(3, 2, 12, 6));
  form->Show();
  log.clear();
  probe->Invalidate();
  EXPECT_TRUE(log.empty());
  Application->ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"p:erase", "p:paint"}));

  log.clear();
  TBackendEvent expose;
  expose.Kind = TBackendEventKind::Expose;
  expose.Window = form->WindowId();
  expose.Area = Rect(0, 0, 4, 4);  // touches the probe's corner only
  Backend->Inject(expose);
  Application->ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"p:erase", "p:paint"}));
}

TEST_F(UiTest, CaptureControlCopiesWhatTheControlShows) {
  TForm* form = MakeForm(20, 10, 1);
  TProbe* probe = AddProbe(form, nullptr, "p", Bounds(3, 2, 6, 4));
  probe->PaintColor = clRed;
  EXPECT_EQ(CaptureControl(*probe)->Width(), 0);  // not showing yet
  form->Show();
  EXPECT_EQ(probe->FormRect(), Bounds(4, 3, 6, 4));
  EXPECT_EQ(probe->ClientToForm({1, 1}), Point(5, 4));
  auto shot = CaptureControl(*probe);
  ASSERT_EQ(shot->Width(), 6);
  ASSERT_EQ(shot->Height(), 4);
  for (std::int32_t y = 0; y < 4; ++y)
    for (std::int32_t x = 0; x < 6; ++x) EXPECT_EQ(shot->ScanLine(y)[x], Px(clRed));
}

TEST_F(UiTest, WindowsAtTheEndsOfTheCoordinateRangePaintNothingAndNeverOverflow) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* Name;
    TRect Outer;          // in the form's client area
    TRect Inner;          // in the outer window
    std::int32_t InnerX;  // the inner window's left edge on the form, saturated
  };
  const Case cases[] = {
      {"top at the least", Rect(2, kMin, 10, kMin + 8), Rect(0, 0, 4, 4), 5},
      {"left near the greatest", Rect(kMax - 3, 1, kMax, 5), Rect(1, 1, 3, 3), kMax},
      {"nested past the greatest", Rect(kMax - 3, kMax - 3, kMax, kMax), Rect(kMax - 1, 0, kMax, 2),
       kMax},
      {"nested past the least", Rect(kMin, kMin, kMin + 5, kMin + 5), Rect(kMin, kMin, -1, -1),
       kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TForm* form = MakeForm(14, 10, 3);  // a border, so every origin adds an offset
    // Windows that far out would otherwise give the form scroll bars over the picture.
    form->SetAutoScroll(false);
    TProbe* outer = AddProbe(form, nullptr, "outer", c.Outer);
    TProbe* inner = AddProbe(outer, nullptr, "inner", c.Inner);
    outer->PaintColor = clRed;
    inner->PaintColor = clLime;
    auto* shape = new TSquare(form);
    shape->SetParent(outer);
    shape->SetBounds(c.Inner.Left, c.Inner.Top, 2, 2);
    form->Show();
    outer->Refresh();
    inner->Refresh();
    shape->Refresh();
    form->Invalidate();
    form->PaintPending();
    ExpectPicture(*Backend, *form, Px(clWhite), {});
    EXPECT_EQ(inner->ClientToForm({0, 0}).X, c.InnerX);
    EXPECT_EQ(inner->FormRect().Left, c.InnerX);
    delete form;
  }
}

TEST_F(UiTest, AWindowPaintsOnlyWhatTheWindowsAboveItLeaveUncovered) {
  // Three sibling windows in z-order on a 12 x 6 form: C (x 5-8) lies under A (x 0-7) and B
  // (x 4-11) together, so it never shows and is never painted; A shows only left of B. A square
  // inside A, under B, shows only where A does. Repainting A or the square must leave B as it is.
  TForm* form = MakeForm(12, 6);
  auto child = [&](TColor color, std::int32_t left, std::int32_t width) {
    auto* p = new TProbe(form, nullptr, "");
    p->PaintColor = color;
    p->SetParent(form);
    p->SetBounds(left, 0, width, 6);
    return p;
  };
  TProbe* c = child(clLime, 5, 4);
  TProbe* a = child(clRed, 0, 8);
  TProbe* b = child(clBlue, 4, 8);
  auto* square = new TSquare(form);
  square->SetParent(a);
  square->SetBounds(2, 1, 6, 4);
  form->Show();
  Application->ProcessMessages();
  auto expectPixels = [&](const char* when) {
    SCOPED_TRACE(when);
    for (std::int32_t y = 0; y < 6; ++y)
      for (std::int32_t x = 0; x < 12; ++x) {
        const bool inSquare = x >= 2 && x < 4 && y >= 1 && y < 5;
        const TColor want = x >= 4 ? clBlue : inSquare ? clYellow : clRed;
        EXPECT_EQ(Pixel(form, x, y), ColorToPixel(want)) << x << "," << y;
      }
  };
  expectPixels("shown");
  EXPECT_EQ(c->Paints, 0);
  const int bPaints = b->Paints;
  a->Repaint();
  expectPixels("after A repaints");
  square->Repaint();
  expectPixels("after the square repaints");
  EXPECT_EQ(b->Paints, bPaints);
  EXPECT_EQ(c->Paints, 0);
}

TEST_F(UiTest, WindowsAboveThatCannotBeCutOutAreKeptAsTheyAre) {
  // Forty single-pixel windows scattered over a red one would cut it into more pieces than the
  // painter takes: those it cannot cut out must keep their pixels when the red one repaints.
  TForm* form = MakeForm(40, 12);
  auto* under = new TProbe(form, nullptr, "");
  under->PaintColor = clRed;
  under->SetParent(form);
  under->SetBounds(0, 0, 40, 12);
  auto isDot = [](std::int32_t x, std::int32_t y) { return x % 2 == 1 && y % 6 == 1 + x % 5; };
  for (std::int32_t x = 0; x < 40; ++x)
    for (std::int32_t y = 0; y < 12; ++y)
      if (isDot(x, y)) {
        auto* dot = new TProbe(form, nullptr, "");
        dot->PaintColor = clLime;
        dot->SetParent(form);
        dot->SetBounds(x, y, 1, 1);
      }
  form->Show();
  Application->ProcessMessages();
  for (bool doubleBuffered : {false, true}) {
    SCOPED_TRACE(doubleBuffered ? "double-buffered" : "direct");
    under->SetDoubleBuffered(doubleBuffered);
    under->Repaint();
    for (std::int32_t y = 0; y < 12; ++y)
      for (std::int32_t x = 0; x < 40; ++x)
        EXPECT_EQ(Pixel(form, x, y), ColorToPixel(isDot(x, y) ? clLime : clRed)) << x << "," << y;
  }
}
