// A long run of seeded random input on the demo's real form: keys, text and input-method
// compositions (Korean among them), the mouse's buttons, moves and wheel, the clipboard, focus
// changes, resizes, minimising and the passing of time. After every event the form must still
// hold what it promises: the track bar within its range, both gauges at its position, the memo's
// text well-formed with its caret and anchor on character boundaries, and the gauges painted
// exactly when their value changed.
//
// DEMO_SOAK_SEED replays a run (the seed is printed when one fails, and at the start of each
// run) and DEMO_SOAK_EVENTS sets how many events it sends.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "DemoFixture.h"
#include "DemoLook.h"
#include "DialogRecorder.h"
#include "core/TextBoundaries.h"
#include "core/Utf8.h"

namespace {

// The sanitizers make every event several times dearer; the run is shorter there so that the
// sanitizer suite stays within its time, and still covers every kind of event many times over.
#ifdef LAYER_SANITIZED
constexpr long kDefaultEvents = 25000;
#else
constexpr long kDefaultEvents = 100000;
#endif

// The memo's text is kept below this many characters by selecting everything and typing over
// it, so that checking the whole text after each event stays cheap.
constexpr std::int64_t kMaxMemoLength = 1500;

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

const std::vector<std::string> kTexts = {
    "a", "Z", "7", " ", "gauge", "..", "한", "글", "한글", "가나다", "ㅋㅋㅋ", "힣",
    // The same syllable as conjoining jamo, a base with a combining accent, an emoji with its
    // skin tone, a joined family and a flag: each one character of several code points.
    "\u1112\u1161\u11AB", "e\u0301", "\U0001F44D\U0001F3FD",
    "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F1F0\U0001F1F7", "\t", "\r\n", "\n",
    "서울에서 김성민", "\u00E9t\u00E9"};
// Compositions as a Korean input method sends them, each ending in its committed syllable.
const std::vector<std::vector<std::string>> kCompositions = {
    {"ㅎ", "하", "한"}, {"ㄱ", "그", "글"}, {"ㅅ", "서"}, {"ㅇ", "우", "울"}, {"ㄲ"}};

// The keys of the mix; any of them may be held down and repeat.
const std::vector<std::uint16_t> kKeys = {
    vk::Left, vk::Right, vk::Up,     vk::Down,   vk::Prior,  vk::Next,   vk::Home,  vk::End,
    vk::Tab,  vk::Back,  vk::Delete, vk::Return, vk::Escape, vk::Insert, vk::Space, 'A',
    'C',      'V',       'X',        'Z',        'Y',        'K'};

class TSoakInput {
 public:
  TSoakInput(std::uint64_t seed, TBackendWindowId window, const TForm1& form)
      : FRng(seed), FWindow(window), FForm(form), FDesigned(form.WindowSize()) {}

  // What the last Next did, for the message of a failed check.
  std::string Last;
  // Whether the last Next may repaint the whole window (a resize, an exposure, a change of the
  // window's state), so that a gauge may paint without having changed.
  bool RepaintsWindow = false;

  void Next(THeadlessBackend& backend) {
    RepaintsWindow = false;
    // A composition in progress goes on, or ends, before most other input: an input method
    // holds the keyboard while it composes.
    if (FComposing && Pick(4) != 0) return Compose(backend);
    if (FForm.Memo1->Model().Length() > kMaxMemoLength && FForm.Memo1->Focused()) {
      Last = "Ctrl+A over a long text";
      return Key(backend, 'A', 1u << ssCtrl, TBackendEventKind::KeyDown);
    }
    // Resizes are rare: each one gives the window new buffers, which would take most of the
    // run's time at a higher rate, and a thousand of them in a run are plenty.
    const std::uint64_t r = Pick(100);
    if (r < 26) return KeyEvent(backend);
    if (r < 38) return Text(backend);
    if (r < 44) return StartComposition(backend);
    if (r < 74) return MouseEvent(backend);
    if (r < 80) return Wheel(backend);
    if (r < 89) return Time(backend);
    if (r < 92) return Clipboard(backend);
    if (r < 95) return Focus(backend);
    if (r < 96) return Resize(backend);
    if (r < 98) return State(backend);
    return Expose(backend);
  }

 private:
  std::uint64_t Pick(std::uint64_t n) { return FRng() % n; }
  template <class T>
  const T& Any(const std::vector<T>& v) {
    return v[Pick(v.size())];
  }

  TBackendEvent Event(TBackendEventKind kind) {
    TBackendEvent e;
    e.Kind = kind;
    e.Window = FWindow;
    return e;
  }

  void Key(THeadlessBackend& backend, std::uint16_t key, std::uint32_t shift,
           TBackendEventKind kind, bool repeat = false) {
    TBackendEvent e = Event(kind);
    e.Key = key;
    e.Shift = shift;
    e.Repeat = repeat;
    backend.Inject(e);
    if (kind == TBackendEventKind::KeyDown) {
      FHeldKey = key;
      FHeldShift = shift;
    } else {
      FHeldKey = 0;
    }
  }

  // A held key is released, repeated or left held; else a new key goes down, mostly plain and
  // now and then with Shift or Ctrl.
  void KeyEvent(THeadlessBackend& backend) {
    if (FHeldKey != 0) {
      const bool repeat = Pick(4) == 0;
      Last = std::string(repeat ? "repeat" : "release") + " of key " + std::to_string(FHeldKey);
      return Key(backend, FHeldKey, FHeldShift,
                 repeat ? TBackendEventKind::KeyDown : TBackendEventKind::KeyUp, repeat);
    }
    const std::uint16_t key = Any(kKeys);
    const std::uint64_t m = Pick(10);
    const std::uint32_t shift = m < 2 ? 1u << ssShift : m < 4 ? 1u << ssCtrl : 0;
    Last = "key " + std::to_string(key) + " shift " + std::to_string(shift);
    Key(backend, key, shift, TBackendEventKind::KeyDown);
  }

  void Text(THeadlessBackend& backend) {
    TBackendEvent e = Event(TBackendEventKind::TextInput);
    e.Text = Any(kTexts);
    Last = "text \"" + e.Text + "\"";
    backend.Inject(e);
  }

  void StartComposition(THeadlessBackend& backend) {
    FComposing = &Any(kCompositions);
    FStep = 0;
    Compose(backend);
  }

  // The next stage of the composition: its next syllable so far, then a commit of the last one
  // or (now and then) an empty composition that withdraws it.
  void Compose(THeadlessBackend& backend) {
    const std::vector<std::string>& stages = *FComposing;
    TBackendEvent e = Event(TBackendEventKind::TextEditing);
    if (FStep < stages.size()) {
      e.Text = stages[FStep++];
      e.Cursor = static_cast<int>(Pick(2));
    } else {
      if (Pick(5) != 0) {
        e.Kind = TBackendEventKind::TextInput;
        e.Text = stages.back();
      }
      FComposing = nullptr;
    }
    Last = std::string(e.Kind == TBackendEventKind::TextInput ? "commit" : "composition") + " \"" +
           e.Text + "\"";
    backend.Inject(e);
  }

  // A point where the action is: mostly on the track bar or in the memo, else anywhere in the
  // window (the gauges, the form's scroll bars) and now and then beyond it.
  TPoint Point() {
    const std::uint64_t r = Pick(10);
    const TControl* c = r < 4   ? static_cast<const TControl*>(FForm.TrackBar1)
                        : r < 7 ? static_cast<const TControl*>(FForm.Memo1)
                                : nullptr;
    if (c) {
      const TRect b = c->FormRect();
      return {b.Left + static_cast<std::int32_t>(Pick(b.Width())),
              b.Top + static_cast<std::int32_t>(Pick(b.Height()))};
    }
    const TSize ws = FForm.WindowSize();
    return {static_cast<std::int32_t>(Pick(ws.cx + 40)) - 20,
            static_cast<std::int32_t>(Pick(ws.cy + 40)) - 20};
  }

  // Moves, and presses and releases of the left and right buttons; a held button is mostly
  // dragged and then released, and a release may come without its press, as when the press
  // began outside the window.
  void MouseEvent(THeadlessBackend& backend) {
    TBackendEvent e = Event(TBackendEventKind::MouseMove);
    e.Pos = Point();
    const std::uint64_t r = Pick(10);
    if (FHeldButton != 0) {
      if (r < 3) {
        e.Kind = TBackendEventKind::MouseUp;
        e.Button = FHeldButton;
        FHeldButton = 0;
      }
    } else if (r < 4) {
      e.Kind = TBackendEventKind::MouseDown;
      e.Button = Pick(5) == 0 ? 3 : 1;
      e.Clicks = Pick(6) == 0 ? 2 : 1;
      FHeldButton = e.Button;
    } else if (r == 4) {
      e.Kind = TBackendEventKind::MouseUp;
      e.Button = 1;
    }
    Last = "mouse " + std::to_string(static_cast<int>(e.Kind)) + " button " +
           std::to_string(e.Button) + " at " + std::to_string(e.Pos.X) + "," +
           std::to_string(e.Pos.Y);
    backend.Inject(e);
  }

  void Wheel(THeadlessBackend& backend) {
    TBackendEvent e = Event(TBackendEventKind::MouseWheel);
    e.Pos = Point();
    e.WheelDelta = static_cast<int>(Pick(7)) - 3;
    Last = "wheel " + std::to_string(e.WheelDelta);
    backend.Inject(e);
  }

  // Time passes: the caret blinks, a held press on the track bar repeats.
  void Time(THeadlessBackend& backend) {
    const int ms = static_cast<int>(Pick(700)) + 1;
    Last = "time " + std::to_string(ms) + " ms";
    backend.AdvanceTime(ms);
  }

  // Another program puts text on the clipboard.
  void Clipboard(THeadlessBackend& backend) {
    std::string text;
    for (std::uint64_t n = Pick(4) + 1; n > 0; --n) text += Any(kTexts);
    backend.SetClipboardText(text);
    Last = "clipboard \"" + text + "\"";
  }

  void Focus(THeadlessBackend& backend) {
    const bool in = Pick(2) == 0;
    Last = in ? "focus in" : "focus out";
    backend.Inject(Event(in ? TBackendEventKind::FocusIn : TBackendEventKind::FocusOut));
  }

  // The user resizes the window: often to something small, which brings the form's scroll
  // bars, and as often back to the designed size.
  void Resize(THeadlessBackend& backend) {
    TBackendEvent e = Event(TBackendEventKind::Resize);
    e.Size = Pick(2) == 0 ? FDesigned
                          : TSize{static_cast<std::int32_t>(Pick(700)) + 1,
                                  static_cast<std::int32_t>(Pick(600)) + 1};
    Last = "resize to " + std::to_string(e.Size.cx) + " x " + std::to_string(e.Size.cy);
    RepaintsWindow = true;
    backend.Inject(e);
  }

  void State(THeadlessBackend& backend) {
    TBackendEvent e = Event(TBackendEventKind::StateChange);
    const std::uint64_t r = Pick(3);
    e.State = r == 0   ? TBackendWindowState::Minimized
              : r == 1 ? TBackendWindowState::Maximized
                       : TBackendWindowState::Normal;
    Last = "state " + std::to_string(r);
    RepaintsWindow = true;
    backend.Inject(e);
  }

  void Expose(THeadlessBackend& backend) {
    TBackendEvent e = Event(TBackendEventKind::Expose);
    const std::int32_t x = static_cast<std::int32_t>(Pick(460)),
                       y = static_cast<std::int32_t>(Pick(430));
    e.Area = {x, y, x + static_cast<std::int32_t>(Pick(200)) + 1,
              y + static_cast<std::int32_t>(Pick(200)) + 1};
    Last = "expose";
    RepaintsWindow = true;
    backend.Inject(e);
  }

  std::mt19937_64 FRng;
  TBackendWindowId FWindow;
  const TForm1& FForm;
  const TSize FDesigned;  // the window's size as the form comes up
  std::uint16_t FHeldKey = 0;
  std::uint32_t FHeldShift = 0;
  int FHeldButton = 0;
  const std::vector<std::string>* FComposing = nullptr;
  std::size_t FStep = 0;
};

// The part of a control that the window shows: inside the border margin and clear of the form's
// scroll bars.
TRect ShownPart(const TForm& form, const TControl& control) {
  const TSize ws = form.WindowSize();
  const std::int32_t b = form.BorderWidth();
  TRect view{b, b, ws.cx - b, ws.cy - b};
  if (form.VertScrollBarVisible()) view.Right = form.VertScrollBar().Bounds().Left;
  if (form.HorzScrollBarVisible()) view.Bottom = form.HorzScrollBar().Bounds().Top;
  return IntersectRect(control.FormRect(), view);
}

// Whether a present of the last event covered part of a control.
bool Presented(const THeadlessBackend& backend, const TRect& shown) {
  for (const auto& p : backend.PresentLog())
    if (!IntersectRect(p.Area, shown).IsEmpty()) return true;
  return false;
}

// The memo's text is well-formed UTF-8 and its caret and anchor lie on character boundaries
// of the paragraphs they name; "" when so, else what is wrong.
std::string MemoFault(const TMemo& memo) {
  const TMemoText& text = memo.Model();
  for (std::int32_t i = 0; i < text.LineCount(); ++i)
    if (FindInvalidUtf8(text.Line(i)) != std::string_view::npos)
      return "paragraph " + std::to_string(i) + " is not UTF-8";
  if (FindInvalidUtf8(memo.Composition()) != std::string_view::npos)
    return "the composition is not UTF-8";
  for (const TTextPos p : {text.Caret(), text.Anchor()}) {
    if (p.Line < 0 || p.Line >= text.LineCount())
      return "a selection end on paragraph " + std::to_string(p.Line);
    if (p.Offset < 0 || !IsCharBoundary(text.Line(p.Line), static_cast<std::size_t>(p.Offset)))
      return "a selection end inside a character at " + std::to_string(p.Line) + ":" +
             std::to_string(p.Offset);
  }
  return {};
}

class DemoSoakTest : public DemoTest {};

TEST_F(DemoSoakTest, RandomInputKeepsTheFormsPromises) {
  const std::uint64_t seed = static_cast<std::uint64_t>(
      EnvNumber("DEMO_SOAK_SEED", static_cast<long>(std::random_device{}() & 0x7FFFFFFF)));
  const long events = EnvNumber("DEMO_SOAK_EVENTS", kDefaultEvents);
  std::printf("demo soak: seed %llu, %ld events (DEMO_SOAK_SEED=%llu replays it)\n",
              static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));
  SCOPED_TRACE("DEMO_SOAK_SEED=" + std::to_string(seed));

  // An error box would be a fault of its own; recorded, it also cannot block the run.
  TDialogRecorder dialogs;
  CreateDemo();
  TForm1& form = *Form1;
  const TSize designed = form.WindowSize();
  TSoakInput input(seed, form.WindowId(), form);

  // The last events, for the message of a failure.
  std::vector<std::string> recent(12);
  for (long n = 1; n <= events; ++n) {
    const std::int32_t colourBefore = form.UserColorGauge1->GGProgress();
    const std::int32_t stockBefore = form.CGauge1->Progress();
    const TPoint scrollBefore = form.ScrollPos();
    const TSize sizeBefore = form.WindowSize();
    Backend->ClearPresentLog();
    const int presentsBefore = Backend->PresentCount();

    input.Next(*Backend);
    recent[static_cast<std::size_t>(n) % recent.size()] = std::to_string(n) + ": " + input.Last;
    Settle();

    const std::int32_t position = form.TrackBar1->Position();
    const std::int32_t colour = form.UserColorGauge1->GGProgress();
    const std::int32_t stock = form.CGauge1->Progress();
    const std::string fault = MemoFault(*form.Memo1);
    bool ok = position >= 0 && position <= 100 && colour == position && stock == position &&
              fault.empty() && dialogs.Texts().empty();
    // A gauge paints when its value changed and only then, unless the window itself was
    // painted again: resized, scrolled, exposed or restored.
    // The form presents what it painted in one event as one rectangle; when its vertical scroll
    // bar is painted (pressed, or repeating) together with anything else, that rectangle spans
    // the gauges without their having painted, so such an event says nothing about them.
    const bool wholeWindow =
        input.RepaintsWindow || form.ScrollPos() != scrollBefore ||
        form.WindowSize() != sizeBefore ||
        (form.VertScrollBarVisible() && Presented(*Backend, form.VertScrollBar().Bounds()));
    const bool logged =
        Backend->PresentCount() - presentsBefore <= THeadlessBackend::kPresentLogSize;
    // A gauge that the window does not show cannot paint.
    const TRect colourShown = ShownPart(form, *form.UserColorGauge1);
    const TRect stockShown = ShownPart(form, *form.CGauge1);
    const bool colourPainted = Presented(*Backend, colourShown);
    const bool stockPainted = Presented(*Backend, stockShown);
    if (!wholeWindow && logged)
      ok = ok && colourPainted == (colour != colourBefore && !colourShown.IsEmpty()) &&
           stockPainted == (stock != stockBefore && !stockShown.IsEmpty());
    if (!ok) {
      ADD_FAILURE() << "after event " << n << " (" << input.Last << "): position " << position
                    << ", colour gauge " << colourBefore << " -> " << colour
                    << (colourPainted ? " painted" : "") << ", stock gauge " << stockBefore
                    << " -> " << stock << (stockPainted ? " painted" : "")
                    << (fault.empty() ? "" : ", memo: " + fault)
                    << (dialogs.Texts().empty() ? "" : ", error box: " + dialogs.Texts()[0]);
      std::string presents;
      for (const auto& p : Backend->PresentLog())
        presents += " (" + std::to_string(p.Area.Left) + "," + std::to_string(p.Area.Top) + ")-(" +
                    std::to_string(p.Area.Right) + "," + std::to_string(p.Area.Bottom) + ")";
      ADD_FAILURE() << "window " << form.WindowSize().cx << " x " << form.WindowSize().cy
                    << " scrolled to " << form.ScrollPos().X << "," << form.ScrollPos().Y
                    << ", presented:" << presents;
      std::string before;
      for (std::size_t k = 1; k <= recent.size(); ++k)
        before += "\n  " + recent[(static_cast<std::size_t>(n) + k) % recent.size()];
      ADD_FAILURE() << "the events up to it:" << before;
      return;
    }
  }

  // At the end, at the designed size and unscrolled, both gauges' pixels show the position.
  TBackendEvent e;
  e.Kind = TBackendEventKind::Resize;
  e.Window = form.WindowId();
  e.Size = designed;
  Backend->Inject(e);
  e.Kind = TBackendEventKind::StateChange;
  e.State = TBackendWindowState::Normal;
  Backend->Inject(e);
  Settle();
  ASSERT_EQ(form.ScrollPos(), (TPoint{0, 0}));
  const std::int32_t position = form.TrackBar1->Position();
  ExpectColourGaugeShows(*form.UserColorGauge1, position, 399 * position / 100);
  ExpectStockGaugeShows(*form.CGauge1, 399 * position / 100);
}

}  // namespace
