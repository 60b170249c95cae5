#include <vector>

#include "UiFixture.h"
#include "controls/TrackBar.h"
#include "ui/Application.h"

namespace {

using TPositions = std::vector<std::int32_t>;

// A form holding one track bar at its top-left corner, with every OnChange recording the
// position the bar reports at that moment.
struct TBarForm {
  TForm* Form = nullptr;
  TTrackBar* Bar = nullptr;
  TPositions Reported;
};

// The pixel along the axis where the thumb's centre stands for a value: the middle of its
// eleven pixels, the travel starting 8 pixels in from the end.
std::int32_t CentreOf(const TTrackBar* bar, std::int32_t value) {
  return TrackTickPosition(bar->Layout().Metrics, value);
}

class TrackBarTest : public UiTest {
 protected:
  TBarForm MakeBar(std::int32_t w, std::int32_t h, std::int32_t max, std::int32_t position) {
    TBarForm f;
    f.Form = MakeForm(w, h);
    f.Bar = new TTrackBar(f.Form);
    f.Bar->SetParent(f.Form);
    f.Bar->SetBounds(0, 0, w, h);
    f.Bar->SetMax(max);
    f.Bar->SetPosition(position);
    f.Form->Show();
    Application->ProcessMessages();
    // Attached last, as a form file attaches it, so that set-up reports nothing.
    f.Bar->OnChange =
        TNotifyEvent([bar = f.Bar, out = &Reported](TObject*) { out->push_back(bar->Position()); });
    return f;
  }

  void Mouse(TBackendEventKind kind, TPoint pos, int wheel = 0) {
    TBackendEvent e;
    e.Kind = kind;
    e.Pos = pos;
    e.Button = 1;
    e.WheelDelta = wheel;
    Backend->Inject(e);
    Application->ProcessMessages();
  }

  void Wait(int ms) {
    Backend->AdvanceTime(ms);
    Application->ProcessMessages();
  }

  TPositions Reported;
};

}  // namespace

TEST_F(TrackBarTest, EachKeyStepsAndItsReleaseReportsTheUnchangedPosition) {
  struct Case {
    const char* name;
    std::uint16_t key;
    std::int32_t from;
    TPositions reported;
  };
  const Case cases[] = {
      {"Right by the line size", vk::Right, 5, {6, 6}},
      {"Down by the line size", vk::Down, 5, {6, 6}},
      {"Left by the line size", vk::Left, 5, {4, 4}},
      {"Up by the line size", vk::Up, 5, {4, 4}},
      {"Page Down by the page size", vk::Next, 5, {7, 7}},
      {"Page Up by the page size", vk::Prior, 5, {3, 3}},
      {"Home to Min", vk::Home, 5, {0, 0}},
      {"End to Max", vk::End, 5, {10, 10}},
      {"Page Down stops at Max", vk::Next, 9, {10, 10}},
      {"Left at Min reports only its release", vk::Left, 0, {0}},
      {"End at Max reports only its release", vk::End, 10, {10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reported.clear();
    TBarForm f = MakeBar(60, 24, 10, c.from);
    ASSERT_TRUE(f.Bar->Focused());
    Backend->InjectKey(c.key);
    Application->ProcessMessages();
    EXPECT_EQ(Reported, c.reported);
    delete f.Form;
  }
}

TEST_F(TrackBarTest, AClickBesideTheThumbPagesTowardThePointer) {
  struct Case {
    const char* name;
    std::int32_t from;
    std::int32_t toward;  // the value under the pointer
    TPositions reported;
  };
  const Case cases[] = {
      {"right of the thumb", 0, 10, {2, 2}},
      {"left of the thumb", 5, 0, {3, 3}},
      {"one value past the thumb: stops under the pointer", 5, 6, {6, 6}},
      {"on the thumb: no step, only the end", 5, 5, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reported.clear();
    // Eight pixels a value, so that the thumb (eleven pixels) covers one value only.
    TBarForm f = MakeBar(107, 24, 10, c.from);
    Backend->InjectClick({CentreOf(f.Bar, c.toward), 10});
    Application->ProcessMessages();
    EXPECT_EQ(Reported, c.reported);
    EXPECT_EQ(Backend->ActiveTimerCount(), 0);
    delete f.Form;
  }
}

TEST_F(TrackBarTest, AHeldPressRepeatsAfterADelayAndStopsAtThePointer) {
  TBarForm f = MakeBar(107, 24, 10, 0);  // eight pixels a value
  const TPoint at{CentreOf(f.Bar, 9), 10};
  Mouse(TBackendEventKind::MouseDown, at);
  EXPECT_EQ(Reported, (TPositions{2}));
  Wait(TTrackBar::kRepeatDelayMs - 1);
  EXPECT_EQ(Reported, (TPositions{2})) << "no repeat before the delay";
  Wait(1);
  EXPECT_EQ(Reported, (TPositions{2, 4}));
  for (int i = 0; i < 5; ++i) Wait(TTrackBar::kRepeatIntervalMs);
  EXPECT_EQ(Reported, (TPositions{2, 4, 6, 8, 9})) << "the last step stops under the pointer";
  EXPECT_EQ(Backend->ActiveTimerCount(), 0) << "the repeat ends once the thumb is there";
  Mouse(TBackendEventKind::MouseUp, at);
  EXPECT_EQ(Reported, (TPositions{2, 4, 6, 8, 9, 9}));
}

TEST_F(TrackBarTest, AHeldPressFollowsThePointerButNeverTurnsBack) {
  TBarForm f = MakeBar(100, 24, 20, 0);
  Mouse(TBackendEventKind::MouseDown, {CentreOf(f.Bar, 20), 10});
  Wait(TTrackBar::kRepeatDelayMs);
  EXPECT_EQ(Reported, (TPositions{2, 4}));
  // Moved behind the thumb, the pointer stops the paging instead of reversing it.
  Mouse(TBackendEventKind::MouseMove, {CentreOf(f.Bar, 1), 10});
  Wait(TTrackBar::kRepeatIntervalMs);
  Wait(TTrackBar::kRepeatIntervalMs);
  EXPECT_EQ(Reported, (TPositions{2, 4}));
  EXPECT_EQ(Backend->ActiveTimerCount(), 0);
  Mouse(TBackendEventKind::MouseUp, {CentreOf(f.Bar, 1), 10});
  EXPECT_EQ(Reported, (TPositions{2, 4, 4}));
}

// A window that loses the keyboard (the user went to another window, or it was minimised) may
// never see the button's release: a held paging or drag ends there, reporting its end as the
// release would, and the next press starts afresh instead of finding the bar still tracking.
TEST_F(TrackBarTest, LosingTheKeyboardEndsAHeldPressAndLetsTheMouseGo) {
  TBarForm f = MakeBar(107, 24, 10, 0);
  Mouse(TBackendEventKind::MouseDown, {CentreOf(f.Bar, 9), 10});
  Wait(TTrackBar::kRepeatDelayMs);
  EXPECT_EQ(Reported, (TPositions{2, 4}));
  EXPECT_EQ(Application->MouseCapture(), f.Bar);
  TBackendEvent away;
  away.Kind = TBackendEventKind::FocusOut;
  away.Window = f.Form->WindowId();
  Backend->Inject(away);
  Application->ProcessMessages();
  EXPECT_EQ(Reported, (TPositions{2, 4, 4})) << "the end is reported once, where it stands";
  EXPECT_EQ(Backend->ActiveTimerCount(), 0);
  EXPECT_EQ(Application->MouseCapture(), nullptr);
  for (int i = 0; i < 3; ++i) Wait(TTrackBar::kRepeatIntervalMs);
  EXPECT_EQ(f.Bar->Position(), 4);
  // A release that comes after all changes nothing; a new press pages from where it stands.
  Mouse(TBackendEventKind::MouseUp, {CentreOf(f.Bar, 9), 10});
  Mouse(TBackendEventKind::MouseDown, {CentreOf(f.Bar, 0), 10});
  Mouse(TBackendEventKind::MouseUp, {CentreOf(f.Bar, 0), 10});
  EXPECT_EQ(Reported, (TPositions{2, 4, 4, 2, 2}));
}

TEST_F(TrackBarTest, ADraggedThumbFollowsThePointerAndSnapsToPositions) {
  TBarForm f = MakeBar(60, 24, 10, 2);
  // Grabbed two pixels right of its centre: the thumb keeps that offset under the pointer.
  const std::int32_t grab = 2;
  Mouse(TBackendEventKind::MouseDown, {CentreOf(f.Bar, 2) + grab, 10});
  EXPECT_TRUE(Reported.empty()) << "grabbing the thumb moves nothing";
  Mouse(TBackendEventKind::MouseMove, {CentreOf(f.Bar, 5) + grab + 1, 12});
  EXPECT_EQ(f.Bar->Layout().Thumb.Left + 5, CentreOf(f.Bar, 5)) << "snapped to 5";
  Mouse(TBackendEventKind::MouseMove, {CentreOf(f.Bar, 5) + grab - 1, 3});  // same value
  Mouse(TBackendEventKind::MouseMove, {CentreOf(f.Bar, 8) + grab, 10});
  Mouse(TBackendEventKind::MouseMove, {500, 10});  // past the end
  Mouse(TBackendEventKind::MouseMove, {-500, 10});
  Mouse(TBackendEventKind::MouseUp, {-500, 10});
  EXPECT_EQ(Reported, (TPositions{5, 8, 10, 0, 0}));
  EXPECT_EQ(f.Bar->Position(), 0);
}

TEST_F(TrackBarTest, TheWheelMovesALineANotch) {
  struct Case {
    const char* name;
    int notches;  // away from the user
    std::int32_t from;
    TPositions reported;
  };
  const Case cases[] = {
      {"away: toward Min", 1, 5, {4}},
      {"toward the user: toward Max", -1, 5, {6}},
      {"three notches at once make one step", -3, 5, {8}},
      {"at Min nothing moves", 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reported.clear();
    TBarForm f = MakeBar(60, 24, 10, c.from);
    Mouse(TBackendEventKind::MouseWheel, {20, 10}, c.notches);
    EXPECT_EQ(Reported, c.reported);
    delete f.Form;
  }
}

TEST_F(TrackBarTest, CodeThatMovesThePositionRaisesOnChangeOnlyWhenItMoves) {
  TBarForm f = MakeBar(60, 24, 10, 5);
  f.Bar->SetPosition(7);
  f.Bar->SetPosition(7);
  f.Bar->SetPosition(50);  // clamped to Max
  EXPECT_EQ(Reported, (TPositions{7, 10}));
  f.Bar->SetMax(20);  // the position stays
  f.Bar->SetMax(4);
  EXPECT_EQ(Reported, (TPositions{7, 10, 4}));
  f.Bar->SetMin(6);  // above Max: the range is the one value 6
  EXPECT_EQ(f.Bar->Position(), 6);
  f.Bar->SetMax(30);
  f.Bar->SetMin(-3);
  f.Bar->SetPosition(-9);
  EXPECT_EQ(Reported, (TPositions{7, 10, 4, 6, -3}));
  EXPECT_EQ(f.Bar->Min(), -3);
  EXPECT_EQ(f.Bar->Max(), 30);
}

namespace {
// What the demo's 409 x 33 bar (0 to 100, a mark at every value below it) must show: 101 marks,
// from 13 to 395, each within half a pixel of its even share of the 382 pixels between.
void ExpectEvenTicks(const std::vector<std::int32_t>& xs) {
  ASSERT_EQ(xs.size(), 101u);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double ideal = 13 + i * 382.0 / 100;
    EXPECT_LE(std::abs(xs[i] - ideal), 0.5) << "mark " << i << " at " << xs[i];
    if (i) {
      EXPECT_TRUE(xs[i] - xs[i - 1] == 3 || xs[i] - xs[i - 1] == 4) << "after mark " << i;
    }
  }
}
}  // namespace

TEST_F(TrackBarTest, TheDemoBarSpacesItsTicksEvenlyAndCentresTheThumbOnItsPosition) {
  TBarForm f = MakeBar(409, 33, 100, 0);
  for (const std::int32_t position : {0, 57, 100}) {
    SCOPED_TRACE(position);
    f.Bar->SetPosition(position);
    Application->ProcessMessages();
    // The marks are three rows below the thumb (rows 4 to 23): rows 26 to 28. The focus cue
    // dots the outermost columns, which are left out.
    for (std::int32_t y = 26; y <= 28; ++y) {
      std::vector<std::int32_t> xs;
      for (std::int32_t x = 1; x < 408; ++x)
        if (Pixel(f.Form, x, y) == Px(clBtnText)) xs.push_back(x);
      ExpectEvenTicks(xs);
    }
    EXPECT_EQ(Pixel(f.Form, 20, 25), Px(clBtnFace)) << "a gap between thumb and marks";
    EXPECT_EQ(Pixel(f.Form, 20, 29), Px(clBtnFace)) << "marks three pixels long";
    const std::int32_t centre = 13 + (position * 382 + 50) / 100;
    // A row of the thumb's body: its two-pixel light left edge and dark right edge, five
    // pixels either side of its centre, and the face between.
    const TColor row[] = {clBtnFace,   clBtnHighlight, cl3DLight, clBtnFace, clBtnFace,
                          clBtnFace,   clBtnFace,      clBtnFace, clBtnFace, clBtnFace,
                          clBtnShadow, cl3DDkShadow,   clBtnFace};
    for (std::int32_t i = 0; i < 13; ++i)
      EXPECT_EQ(Pixel(f.Form, centre - 6 + i, 6), Px(row[i])) << "column " << centre - 6 + i;
    // The point's tip, the thumb's last row, is one pixel, right above the mark of its value.
    EXPECT_EQ(Pixel(f.Form, centre, 23), Px(cl3DDkShadow));
    EXPECT_EQ(Pixel(f.Form, centre - 1, 23), Px(clBtnFace));
    EXPECT_EQ(Pixel(f.Form, centre + 1, 23), Px(clBtnFace));
    EXPECT_EQ(Pixel(f.Form, centre, 26), Px(clBtnText));
  }
}

TEST_F(TrackBarTest, TheFocusedBarShowsACueAndADisabledThumbIsAnOutline) {
  TBarForm f = MakeBar(40, 33, 10, 0);
  const std::int32_t left = CentreOf(f.Bar, 0) - 5;
  EXPECT_EQ(Pixel(f.Form, 0, 0), Px(clBtnText)) << "the dotted cue's first dot";
  EXPECT_EQ(Pixel(f.Form, left, 5), Px(clBtnHighlight));
  f.Bar->SetEnabled(false);
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(f.Form, 0, 0), Px(clBtnFace)) << "a disabled bar shows no cue";
  EXPECT_EQ(Pixel(f.Form, left, 5), Px(clBtnShadow));
  EXPECT_EQ(Pixel(f.Form, left + 1, 5), Px(clBtnFace));
}

TEST_F(TrackBarTest, AVerticalBarRunsFromMinAtTheTop) {
  TBarForm f = MakeBar(33, 60, 10, 0);
  f.Bar->SetOrientation(trVertical);
  Backend->InjectKey(vk::Down);
  Application->ProcessMessages();
  EXPECT_EQ(Reported, (TPositions{1, 1}));
  Reported.clear();
  Backend->InjectClick({10, CentreOf(f.Bar, 10)});
  Application->ProcessMessages();
  EXPECT_EQ(Reported, (TPositions{3, 3}));
  const TRect thumb = f.Bar->Layout().Thumb;
  EXPECT_EQ(thumb.Height(), 11);
  EXPECT_EQ(thumb.Width(), 20);
  EXPECT_EQ(thumb.Top + 5, CentreOf(f.Bar, 3));
}

TEST_F(TrackBarTest, AScaledFormScalesTheThumbWithTheBar) {
  TBarForm f = MakeBar(60, 24, 10, 0);
  f.Form->ChangeScale(26, 13);
  EXPECT_EQ(f.Bar->Width(), 120);
  EXPECT_EQ(f.Bar->ThumbLength(), 40);
  const TRect thumb = f.Bar->Layout().Thumb;
  EXPECT_EQ(thumb.Height(), 40);
  EXPECT_EQ(thumb.Width(), 21);
  EXPECT_LE(thumb.Bottom, f.Bar->Height());
}

TEST_F(TrackBarTest, TickStyleAndTickMarksChooseWhichMarksShowAndWhere) {
  struct TBand {
    std::int32_t First, Last;  // rows
  };
  struct Case {
    const char* name;
    TTickStyle style;
    TTickMark marks;
    std::int32_t frequency;
    std::vector<std::int32_t> manual;  // SetTick values
    std::vector<TBand> bands;          // the rows of the marks, three below or above the thumb
    std::vector<std::int32_t> values;  // the values that carry a mark
  };
  const Case cases[] = {
      {"automatic, every third value, below",
       tsAuto,
       tmBottomRight,
       3,
       {},
       {{26, 28}},
       {0, 3, 6, 9, 10}},
      {"automatic above", tsAuto, tmTopLeft, 5, {}, {{4, 6}}, {0, 5, 10}},
      {"automatic on both sides", tsAuto, tmBoth, 5, {}, {{1, 3}, {28, 30}}, {0, 5, 10}},
      {"manual: the ends and the set values",
       tsManual,
       tmBottomRight,
       1,
       {7, 3, 3, 12},
       {{26, 28}},
       {0, 3, 7, 10}},
      {"no marks", tsNone, tmBoth, 1, {}, {{1, 3}, {28, 30}}, {}},
  };
  // The columns of one row that hold a mark's colour, leaving out the outermost ones where
  // the focus cue dots the edge.
  const auto markColumns = [this](TForm* form, std::int32_t y) {
    std::vector<std::int32_t> xs;
    for (std::int32_t x = 1; x < 106; ++x)
      if (Pixel(form, x, y) == Px(clBtnText)) xs.push_back(x);
    return xs;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBarForm f = MakeBar(107, 33, 10, 0);  // eight pixels a value
    f.Bar->SetTickStyle(c.style);
    f.Bar->SetTickMarks(c.marks);
    f.Bar->SetFrequency(c.frequency);
    for (const std::int32_t v : c.manual) f.Bar->SetTick(v);
    Application->ProcessMessages();
    std::vector<std::int32_t> expected;
    for (const std::int32_t v : c.values) expected.push_back(CentreOf(f.Bar, v));
    for (const TBand& band : c.bands) {
      for (std::int32_t y = band.First; y <= band.Last; ++y)
        EXPECT_EQ(markColumns(f.Form, y), expected) << "row " << y;
      // The rows beyond a band are clear, but for the edge rows that the focus cue dots.
      for (const std::int32_t y : {band.First - 1, band.Last + 1})
        if (y > 0 && y < 32) {
          EXPECT_EQ(markColumns(f.Form, y), std::vector<std::int32_t>{});
        }
    }
    delete f.Form;
  }
}

TEST_F(TrackBarTest, ASelectionFillsTheGrooveBetweenItsEndsOnlyWhenNotEmpty) {
  TBarForm f = MakeBar(107, 33, 10, 10);
  // The channel is rows 8 to 13 with its groove in rows 10 and 11.
  const auto groove = [&](std::int32_t x) { return Pixel(f.Form, x, 10); };
  f.Bar->SetSelStart(2);
  f.Bar->SetSelEnd(5);
  Application->ProcessMessages();
  EXPECT_EQ(groove(CentreOf(f.Bar, 2) - 1), Px(clWindow));
  EXPECT_EQ(groove(CentreOf(f.Bar, 2)), Px(clHighlight));
  EXPECT_EQ(groove(CentreOf(f.Bar, 5)), Px(clHighlight));
  EXPECT_EQ(groove(CentreOf(f.Bar, 5) + 1), Px(clWindow));
  f.Bar->SetSelEnd(2);
  Application->ProcessMessages();
  for (std::int32_t x = 0; x < 107; ++x) EXPECT_NE(groove(x), Px(clHighlight)) << x;
}

TEST_F(TrackBarTest, ASelectionIsMarkedBesideItsTicksAtBothEnds) {
  // A 44-pixel bar from 0 to 3: its marks stand at 13, 19, 24 and 30 along the axis. Across it,
  // with marks on both sides the bands are rows (or columns) 1 to 3 and 28 to 30; with marks
  // below or right only, 26 to 28.
  struct TCrop {
    std::int32_t Left, Top, Width, Height;
    const char* Picture;  // rows after a line break: 'k' the marks' colour, '.' the face
  };
  struct Case {
    const char* name;
    TTrackBarOrientation orientation;
    TTickMark marks;
    TTickStyle style;
    std::int32_t selStart, selEnd;
    std::vector<TCrop> crops;
  };
  const Case cases[] = {
      {"horizontal, both sides: the tips face the channel",
       trHorizontal,
       tmBoth,
       tsAuto,
       1,
       3,
       {{10, 1, 24, 5,
         R"(
...k.....kkk..k...kkk...
...k.....kk...k....kk...
...k.....k....k.....k...
........................
........................)"},
        {10, 26, 24, 6,
         R"(
........................
........................
...k.....k....k.....k...
...k.....kk...k....kk...
...k.....kkk..k...kkk...
........................)"}}},
      {"vertical, right of the channel",
       trVertical,
       tmBottomRight,
       tsAuto,
       1,
       3,
       {{24, 10, 7, 24,
         R"(
.......
.......
.......
..kkk..
.......
.......
.......
.......
.......
..kkk..
...kk..
....k..
.......
.......
..kkk..
.......
.......
.......
....k..
...kk..
..kkk..
.......
.......
.......)"}}},
      {"an empty selection: the ticks alone",
       trHorizontal,
       tmBottomRight,
       tsAuto,
       3,
       1,
       {{10, 25, 24, 5,
         R"(
........................
...k.....k....k.....k...
...k.....k....k.....k...
...k.....k....k.....k...
........................)"}}},
      {"no ticks: no marks",
       trHorizontal,
       tmBoth,
       tsNone,
       1,
       3,
       {{10, 1, 24, 5,
         R"(
........................
........................
........................
........................
........................)"},
        {10, 26, 24, 6,
         R"(
........................
........................
........................
........................
........................
........................)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool vertical = c.orientation == trVertical;
    TBarForm f = vertical ? MakeBar(33, 44, 3, 0) : MakeBar(44, 33, 3, 0);
    f.Bar->SetOrientation(c.orientation);
    f.Bar->SetTickMarks(c.marks);
    f.Bar->SetTickStyle(c.style);
    f.Bar->SetSelStart(c.selStart);
    f.Bar->SetSelEnd(c.selEnd);
    Application->ProcessMessages();
    for (const TCrop& crop : c.crops) {
      std::string picture;
      for (std::int32_t y = crop.Top; y < crop.Top + crop.Height; ++y) {
        if (y > crop.Top) picture += '\n';
        for (std::int32_t x = crop.Left; x < crop.Left + crop.Width; ++x) {
          const std::uint32_t p = Pixel(f.Form, x, y);
          picture += p == Px(clBtnText) ? 'k' : p == Px(clBtnFace) ? '.' : '?';
        }
      }
      EXPECT_EQ(picture, crop.Picture + 1) << "at " << crop.Left << "," << crop.Top;
    }
    delete f.Form;
  }
}

TEST_F(TrackBarTest, AnOnChangeHandlerMayDestroyTheForm) {
  enum TGesture { gKey, gPage, gRepeat, gDragMove, gDragEnd, gWheel, gCode };
  struct Case {
    const char* name;
    TGesture gesture;
  };
  const Case cases[] = {{"a key", gKey},
                        {"a page step", gPage},
                        {"a repeat", gRepeat},
                        {"a drag step", gDragMove},
                        {"a drag's end", gDragEnd},
                        {"a wheel notch", gWheel},
                        {"Position from code", gCode}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBarForm f = MakeBar(107, 24, 10, 0);
    // The repeat's report is the second of its press; every other gesture's the first.
    int reports = 0;
    const int fatal = c.gesture == gRepeat ? 2 : 1;
    f.Bar->OnChange = TNotifyEvent([&, form = f.Form](TObject*) {
      if (++reports == fatal) delete form;
    });
    const TPoint thumb{CentreOf(f.Bar, 0), 10}, far{CentreOf(f.Bar, 9), 10};
    switch (c.gesture) {
      case gKey:
        Backend->InjectKey(vk::Right);
        break;
      case gPage:
      case gRepeat:
        Mouse(TBackendEventKind::MouseDown, far);
        if (c.gesture == gRepeat) Wait(TTrackBar::kRepeatDelayMs);
        break;
      case gDragMove:
        Mouse(TBackendEventKind::MouseDown, thumb);
        Mouse(TBackendEventKind::MouseMove, far);
        break;
      case gDragEnd:
        Mouse(TBackendEventKind::MouseDown, thumb);
        Mouse(TBackendEventKind::MouseUp, thumb);
        break;
      case gWheel:
        Mouse(TBackendEventKind::MouseWheel, thumb, -1);
        break;
      case gCode:
        f.Bar->SetPosition(4);
        break;
    }
    Application->ProcessMessages();
    EXPECT_EQ(reports, fatal);
    EXPECT_TRUE(Application->Forms().empty());
    EXPECT_EQ(Backend->ActiveTimerCount(), 0);
    // A release after the form went reaches nothing.
    Mouse(TBackendEventKind::MouseUp, far);
    Wait(TTrackBar::kRepeatIntervalMs);
    EXPECT_EQ(reports, fatal);
  }
}

TEST_F(TrackBarTest, TheWidestRangeAndStepsStayWithinRange) {
  constexpr std::int32_t lo = INT32_MIN, hi = INT32_MAX;
  TBarForm f = MakeBar(60, 24, 10, 0);
  f.Bar->SetMin(lo);
  f.Bar->SetMax(hi);
  f.Bar->SetLineSize(hi);
  f.Bar->SetPageSize(hi);
  f.Bar->SetThumbLength(hi);
  EXPECT_EQ(f.Bar->ThumbLength(), TTrackBar::kMaxThumbLength);
  f.Bar->SetThumbLength(20);
  Application->ProcessMessages();  // a mark at every pixel: the values outnumber them
  Reported.clear();
  Backend->InjectKey(vk::Home);
  Backend->InjectKey(vk::Next);
  Backend->InjectKey(vk::Next);
  Backend->InjectKey(vk::Prior);
  Mouse(TBackendEventKind::MouseWheel, {20, 10}, -3);
  Backend->InjectKey(vk::End);
  Application->ProcessMessages();
  EXPECT_EQ(Reported, (TPositions{lo, lo, -1, -1, hi - 1, hi - 1, -1, -1, hi, hi}));
  const std::vector<std::int32_t> ticks = f.Bar->TickPositions();
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.size(), static_cast<std::size_t>(ticks.back() - ticks.front() + 1));
}
