#include "UiFixture.h"

namespace {

// The user resizes the window to a new client size, as the window manager reports it.
void ResizeBy(THeadlessBackend& backend, const TForm& form, TSize size) {
  TBackendEvent e;
  e.Kind = TBackendEventKind::Resize;
  e.Window = form.WindowId();
  e.Size = size;
  backend.Inject(e);
  Application->ProcessMessages();
}

// How many pixels of a window's rectangle are the colour.
int CountColor(THeadlessBackend& backend, const TForm& form, const TRect& r, TColor color) {
  int n = 0;
  for (std::int32_t y = r.Top; y < r.Bottom; ++y)
    for (std::int32_t x = r.Left; x < r.Right; ++x)
      n += backend.PresentedPixel(form.WindowId(), x, y) == Px(color) ? 1 : 0;
  return n;
}

}  // namespace

class FormScrollTest : public UiTest {
 protected:
  // A double-buffered form of 460 x 451 whose one control reaches to 390 x 290 of its client
  // area, shown on the headless backend.
  void SetUp() override {
    UiTest::SetUp();
    Form = MakeForm(452, 424);
    Form->SetDoubleBuffered(true);
    Probe = new TProbe(Form, nullptr, "probe");
    Probe->SetParent(Form);
    Probe->SetBounds(10, 10, 380, 280);
    Form->Show();
  }
  void TearDown() override {
    delete Form;
    UiTest::TearDown();
  }
  TForm* Form = nullptr;
  TProbe* Probe = nullptr;
};

TEST_F(FormScrollTest, AShrinkShowsBothBarsAndAGrowRemovesThem) {
  EXPECT_FALSE(Form->HorzScrollBarVisible() || Form->VertScrollBarVisible());
  ResizeBy(*Backend, *Form, {300, 200});
  ASSERT_TRUE(Form->HorzScrollBarVisible());
  ASSERT_TRUE(Form->VertScrollBarVisible());
  // The bars take 16 pixels from the bottom and the right of the 300 x 200 window.
  EXPECT_EQ(Form->ClientRect(), Rect(0, 0, 284, 184));
  EXPECT_EQ(Form->VertScrollBar().Bounds(), Rect(284, 0, 300, 184));
  EXPECT_EQ(Form->HorzScrollBar().Bounds(), Rect(0, 184, 284, 200));
  // The control keeps its place and size, and none of it shows over the bars.
  EXPECT_EQ(Probe->BoundsRect(), Rect(10, 10, 390, 290));
  EXPECT_EQ(CountColor(*Backend, *Form, Rect(284, 0, 300, 200), clBlue), 0);
  EXPECT_EQ(CountColor(*Backend, *Form, Rect(0, 184, 300, 200), clBlue), 0);
  // Below the vertical thumb (184 of 290 rows in view) lies bare track; the arrows have their
  // black triangles; the square where the bars meet is a button face.
  EXPECT_EQ(Pixel(Form, 292, 150), Px(clScrollBar));
  EXPECT_EQ(Pixel(Form, 250, 192), Px(clScrollBar));
  EXPECT_GT(CountColor(*Backend, *Form, Rect(284, 0, 300, 16), clBtnText), 0);
  EXPECT_GT(CountColor(*Backend, *Form, Rect(268, 184, 284, 200), clBtnText), 0);
  EXPECT_EQ(CountColor(*Backend, *Form, Rect(284, 184, 300, 200), clBtnFace), 16 * 16);

  // Wider than the control but not as tall: only the vertical bar.
  ResizeBy(*Backend, *Form, {420, 250});
  EXPECT_FALSE(Form->HorzScrollBarVisible());
  EXPECT_TRUE(Form->VertScrollBarVisible());

  ResizeBy(*Backend, *Form, {452, 424});
  EXPECT_FALSE(Form->HorzScrollBarVisible() || Form->VertScrollBarVisible());
  EXPECT_EQ(Form->ClientRect(), Rect(0, 0, 452, 424));
  EXPECT_EQ(Probe->BoundsRect(), Rect(10, 10, 390, 290));
  // Where the bars were the control and the form show again.
  EXPECT_EQ(Pixel(Form, 292, 150), Px(clBlue));
  EXPECT_EQ(Pixel(Form, 395, 192), Px(clWhite));
}

TEST_F(FormScrollTest, AControlThatJustFitsNeedsNoBar) {
  // 390 x 290 exactly, and then a pixel less across: the bar that needs takes its breadth from
  // the height, which leaves the control room only while 16 rows are to spare.
  ResizeBy(*Backend, *Form, {390, 290});
  EXPECT_FALSE(Form->HorzScrollBarVisible() || Form->VertScrollBarVisible());
  ResizeBy(*Backend, *Form, {389, 306});
  EXPECT_TRUE(Form->HorzScrollBarVisible());
  EXPECT_FALSE(Form->VertScrollBarVisible());
  ResizeBy(*Backend, *Form, {389, 305});
  EXPECT_TRUE(Form->HorzScrollBarVisible());
  EXPECT_TRUE(Form->VertScrollBarVisible());
}

TEST_F(FormScrollTest, ScrollingMovesTheControlsOnTheScreenAndNotTheirBounds) {
  ResizeBy(*Backend, *Form, {300, 200});
  EXPECT_EQ(Pixel(Form, 50, 5), Px(clWhite));
  Form->ScrollTo({0, 50});
  Application->ProcessMessages();
  EXPECT_EQ(Form->ScrollPos(), (TPoint{0, 50}));
  EXPECT_EQ(Probe->BoundsRect(), Rect(10, 10, 390, 290));
  EXPECT_EQ(Probe->ClientToForm({0, 0}), (TPoint{10, -40}));
  EXPECT_EQ(Pixel(Form, 50, 5), Px(clBlue));
  EXPECT_EQ(Pixel(Form, 50, 180), Px(clBlue));

  // Past the end it stops where the control's far edges meet the bars.
  Form->ScrollTo({1000, 1000});
  EXPECT_EQ(Form->ScrollPos(), (TPoint{390 - 284, 290 - 184}));
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(Form, 283, 183), Px(clBlue));

  // A press on the up arrow scrolls a line back; growing the window scrolls back to the origin.
  Backend->InjectClick({292, 8}, Form->WindowId());
  Application->ProcessMessages();
  EXPECT_EQ(Form->ScrollPos().Y, 290 - 184 - 8);
  ResizeBy(*Backend, *Form, {452, 424});
  EXPECT_EQ(Form->ScrollPos(), (TPoint{0, 0}));
  EXPECT_EQ(Probe->ClientToForm({0, 0}), (TPoint{10, 10}));
}

TEST_F(FormScrollTest, DraggingTheThumbScrollsAndAPressOnABarReachesNoControl) {
  ResizeBy(*Backend, *Form, {300, 200});
  const TRect v = Form->VertScrollBar().Bounds();
  // The thumb starts below the up arrow; dragged down by 40 pixels of the 152-pixel track the
  // client area scrolls by about 40 * 290 / 152 rows.
  auto mouse = [&](TBackendEventKind kind, TPoint p) {
    TBackendEvent e;
    e.Kind = kind;
    e.Window = Form->WindowId();
    e.Pos = p;
    e.Button = 1;
    Backend->Inject(e);
    Application->ProcessMessages();
  };
  mouse(TBackendEventKind::MouseDown, {v.Left + 8, 30});
  mouse(TBackendEventKind::MouseMove, {v.Left + 8, 70});
  mouse(TBackendEventKind::MouseUp, {v.Left + 8, 70});
  EXPECT_NEAR(Form->ScrollPos().Y, 40 * 290 / 152, 2);
  EXPECT_FALSE(Backend->MouseCaptured());
}

TEST_F(UiTest, TheOuterRectangleIsTheFormsWithTheFrameTheWindowManagerReports) {
  struct Case {
    const char* name;
    TFrameExtents frame;
  };
  // A frame of its own on each side, and a window manager that draws none: then the client
  // area is the whole outer size.
  for (const Case c : {Case{"frame", {3, 27, 5, 7}}, Case{"no frame", {0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    Backend->SetFrameExtents(c.frame);
    TForm* form = new TForm(Application);
    form->SetBounds(424, 288, 460, 451);
    form->Show();
    const auto* w = Backend->Window(form->WindowId());
    ASSERT_NE(w, nullptr);
    const TFrameExtents& f = c.frame;
    EXPECT_EQ(w->ScreenBounds,
              Bounds(424 + f.Left, 288 + f.Top, 460 - f.Left - f.Right, 451 - f.Top - f.Bottom));
    EXPECT_EQ(form->ClientWidth(), 460 - f.Left - f.Right);
    EXPECT_EQ(form->ClientToScreen({0, 0}), (TPoint{424 + f.Left, 288 + f.Top}));
    // The window's pixels are its new size, painted whole.
    EXPECT_EQ(Pixel(form, 460 - f.Left - f.Right - 1, 451 - f.Top - f.Bottom - 1), Px(clBtnFace));
    // A move by the user puts the outer rectangle where the client area went less the frame.
    TBackendEvent move;
    move.Kind = TBackendEventKind::Move;
    move.Window = form->WindowId();
    move.Pos = {100, 200};
    Backend->Inject(move);
    Application->ProcessMessages();
    EXPECT_EQ(form->Left(), 100 - f.Left);
    EXPECT_EQ(form->Top(), 200 - f.Top);
    EXPECT_EQ(form->Width(), 460);
    delete form;

    // A form sized by its client area keeps that size, and its outer one takes the frame.
    TForm* sized = new TForm(Application);
    sized->SetClientWidth(160);
    sized->SetClientHeight(90);
    sized->Show();
    EXPECT_EQ(Backend->Window(sized->WindowId())->ScreenBounds.Width(), 160);
    EXPECT_EQ(Backend->Window(sized->WindowId())->ScreenBounds.Height(), 90);
    EXPECT_EQ(sized->Width(), 160 + f.Left + f.Right);
    EXPECT_EQ(sized->Height(), 90 + f.Top + f.Bottom);
    delete sized;
  }
}

TEST_F(UiTest, AFrameReportedAfterThePlacingFollowsTheWindowsSize) {
  struct Case {
    const char* name;
    TFrameExtents shown;  // the frame the window manager reports when the window shows
    bool maximise;        // the window manager maximises the window after that
    TFrameExtents later;  // the frame it reports next
    TSize client;         // the client size the window has then
  };
  constexpr TFrameExtents kFrame{1, 20, 1, 5};
  const Case cases[] = {
      // A maximised window loses its borders under some window managers: its size stays the
      // one the manager gave it.
      {"maximised", kFrame, true, {0, 19, 0, 0}, {1280, 1005}},
      // A new frame round a normal window (another theme) keeps its client area too.
      {"new theme", kFrame, false, {4, 30, 4, 4}, {458, 426}},
      // A window shown before the manager framed it is placed in the frame once it comes, so
      // that its outer rectangle is the form's.
      {"framed late", {0, 0, 0, 0}, false, kFrame, {458, 426}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Backend->SetFrameExtents(c.shown);
    TForm* form = new TForm(Application);
    form->SetBounds(424, 288, 460, 451);
    form->Show();
    const TBackendWindowId id = form->WindowId();
    auto inject = [&](TBackendEvent e) {
      e.Window = id;
      Backend->Inject(e);
      Application->ProcessMessages();
    };
    if (c.maximise) {
      TBackendEvent state;
      state.Kind = TBackendEventKind::StateChange;
      state.State = TBackendWindowState::Maximized;
      inject(state);
      TBackendEvent resize;
      resize.Kind = TBackendEventKind::Resize;
      resize.Size = c.client;
      inject(resize);
    }
    Backend->SetFrameExtents(c.later);
    TBackendEvent move;
    move.Kind = TBackendEventKind::Move;
    move.Pos = {424 + c.later.Left, 288 + c.later.Top};
    inject(move);
    const TRect bounds = Backend->Window(id)->ScreenBounds;
    EXPECT_EQ(bounds.Width(), c.client.cx);
    EXPECT_EQ(bounds.Height(), c.client.cy);
    EXPECT_EQ(form->Width(), c.client.cx + c.later.Left + c.later.Right);
    EXPECT_EQ(form->Height(), c.client.cy + c.later.Top + c.later.Bottom);
    EXPECT_EQ(form->Left(), 424);
    EXPECT_EQ(form->Top(), 288);
    // Painted to the window's last pixel, in the form's colour.
    EXPECT_EQ(Pixel(form, c.client.cx - 1, c.client.cy - 1), Px(clBtnFace));
    delete form;
  }
}

TEST_F(UiTest, AFormShowsInItsWindowState) {
  struct Case {
    TWindowState state;
    TBackendWindowState shown;
  };
  for (const Case c : {Case{wsNormal, TBackendWindowState::Normal},
                       Case{wsMaximized, TBackendWindowState::Maximized},
                       Case{wsMinimized, TBackendWindowState::Minimized}}) {
    TForm* form = new TForm(Application);
    form->SetWindowState(c.state);
    form->Show();
    EXPECT_EQ(Backend->Window(form->WindowId())->State, c.shown) << c.state;
    // A shown form asks at once.
    form->SetWindowState(wsNormal);
    EXPECT_EQ(Backend->Window(form->WindowId())->State, TBackendWindowState::Normal);
    // What the user does through the window manager the form takes note of.
    TBackendEvent e;
    e.Kind = TBackendEventKind::StateChange;
    e.Window = form->WindowId();
    e.State = c.shown;
    Backend->Inject(e);
    Application->ProcessMessages();
    EXPECT_EQ(form->WindowState(), c.state);
    delete form;
  }
}

namespace {
// A form that notes the pixels each of its background erases was asked to fill.
class TEraseLogForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<const std::uint32_t*> Erases;
  void Dispatch(TMessage& m) override {
    if (m.Msg == WM_ERASEBKGND) Erases.push_back(reinterpret_cast<HDC>(m.WParam)->Surface.Pixels);
    TForm::Dispatch(m);
  }
};
}  // namespace

TEST_F(UiTest, ADoubleBufferedFormRepaintsAResizeOffScreenAndPresentsItOnce) {
  auto* form = new TEraseLogForm(Application);
  form->SetClientWidth(120);
  form->SetClientHeight(80);
  form->SetDoubleBuffered(true);
  auto* probe = new TProbe(form, nullptr, "probe");
  probe->SetParent(form);
  probe->SetBounds(4, 4, 100, 70);
  form->Show();
  form->Erases.clear();
  Backend->ClearPresentLog();
  ResizeBy(*Backend, *form, {60, 40});
  ASSERT_TRUE(form->HorzScrollBarVisible() && form->VertScrollBarVisible());
  // The background went to the off-screen buffer only, never to the window's pixels.
  ASSERT_FALSE(form->Erases.empty());
  for (const std::uint32_t* erased : form->Erases)
    EXPECT_NE(erased, Backend->Window(form->WindowId())->Pixels.data());
  const std::vector<THeadlessBackend::TPresentRecord> log = Backend->PresentLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].Area, Rect(0, 0, 60, 40));
  // What was presented is the whole new picture: the control, and the bars' meeting square.
  EXPECT_EQ(Pixel(form, 10, 10), Px(clBlue));
  EXPECT_EQ(Pixel(form, 52, 32), Px(clBtnFace));
  delete form;
}
