#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ControlCapture.h"
#include "DemoGauge.h"
#include "DemoMain.h"
#include "DialogRecorder.h"
#include "FaceOpenFault.h"
#include "FailingAllocation.h"
#include "SamePixels.h"
#include "UiFixture.h"
#include "Unit1.h"
#include "controls/Label.h"
#include "gauge/uUserColorGauge.h"
#include "graphics/Font.h"
#include "graphics/text/TextEngine.h"

using faulttest::TAllocationFault;
using uUserColorGauge::TUserColorGauge;

namespace {

// Ink: pixels that differ from the white the fixtures' forms are filled with.
int InkPixels(const TBitmap& b) {
  int ink = 0;
  for (std::int32_t y = 0; y < b.Height(); ++y)
    for (std::int32_t x = 0; x < b.Width(); ++x) ink += b.ScanLine(y)[x] != Px(clWhite);
  return ink;
}

class FaultTest : public UiTest {
 protected:
  // The control under test and the one change that makes its next paint allocate anew.
  struct TSubject {
    std::function<TControl*(TForm*)> Make;
    std::function<void(TControl*)> Change;
  };

  // A fresh form with the control made and changed, painted without any fault: what the
  // control under test must show once the fault is over.
  std::unique_ptr<TBitmap> FreshRender(const TSubject& s) {
    TForm* form = MakeForm(240, 120);
    TControl* c = s.Make(form);
    s.Change(c);
    form->Show();
    Application->ProcessMessages();
    auto picture = CaptureControl(*c);
    delete form;
    return picture;
  }
};

// A fault during a paint, whatever failed: the loop shows it in one error box and goes on,
// and the control's next paint (once something changes it) draws what a fresh control with the
// same state draws, not a picture left half done by the failed one. The process's leak check
// covers what the failed paint left behind.
TEST_F(FaultTest, AFaultDuringAPaintIsShownAndTheNextPaintIsCorrect) {
  const auto gauge = [](TForm* form) -> TControl* {
    auto* g = new TUserColorGauge(form);
    g->SetParent(form);
    ApplyDemoProperties(*g);
    g->SetBounds(8, 8, 12, 6);
    g->SetProgress(30);
    return g;
  };
  // A label of its own size, so that its text is laid out by the paint, not when it is set.
  const auto label = [](TForm* form) -> TControl* {
    auto* l = new TLabel(form);
    l->SetParent(form);
    l->SetAutoSize(false);
    l->SetBounds(4, 4, 220, 100);
    l->Font()->SetName("DejaVu Sans");
    l->Font()->SetHeight(-71);
    l->SetCaption("Ag");
    return l;
  };
  struct TCase {
    const char* What;
    TSubject Subject;
    // Arms the fault for the paint that follows the change; the returned object disarms it.
    std::function<std::shared_ptr<void>()> Fault;
    const char* Message;  // what the error box says, whole
  };
  const TCase cases[] = {
      // The gauge's two bitmaps grow to its new inner size, 198 x 38 pixels: the back picture's
      // second step fails.
      {"a bitmap grows",
       {gauge, [](TControl* c) { c->SetBounds(8, 8, 200, 40); }},
       [] { return std::make_shared<TAllocationFault>(1, 198 * 30 * 4); },
       "Not enough memory for a bitmap of 198 x 38 pixels."},
      // New letters of a 71-pixel face: the first coverage of one of them to be cached fails.
      {"a glyph is cached",
       {label, [](TControl* c) { static_cast<TLabel*>(c)->SetCaption("Wq"); }},
       [] { return std::make_shared<TAllocationFault>(0, 40 * 40); },
       "Out of resources: not enough memory."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);

    TForm* form = MakeForm(240, 120);
    TControl* control = c.Subject.Make(form);
    form->Show();
    Application->ProcessMessages();
    TDialogRecorder boxes;
    c.Subject.Change(control);
    {
      const std::shared_ptr<void> fault = c.Fault();
      Application->ProcessMessages();
      EXPECT_TRUE(static_cast<TAllocationFault*>(fault.get())->Fired());
    }
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], c.Message);
    EXPECT_EQ(boxes.Types()[0], mtError);

    // The loop goes on: the next change paints, with no further box.
    control->Invalidate();
    Application->ProcessMessages();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    // Made after the fault, since the glyphs it draws are cached for the whole process.
    EXPECT_TRUE(SamePixels(*CaptureControl(*control), *FreshRender(c.Subject)));
    delete form;
  }
}

// Draws "Serif" in DejaVu Serif at a pixel height into a new bitmap.
std::unique_ptr<TBitmap> SerifText(std::int32_t height, bool italic = false) {
  auto b = std::make_unique<TBitmap>();
  b->SetSize(120, 50);
  TFont* font = b->Canvas()->Font();
  font->SetName("DejaVu Serif");
  font->SetHeight(-height);
  if (italic) font->SetStyle({fsItalic});
  b->Canvas()->TextOut(2, 2, "Serif");
  return b;
}

// A face that cannot be opened. When no face opens at all, drawing text raises, and the
// application shows it; once the faces open again the same text draws, because the failure was
// not remembered. When only the matched face fails, its text is drawn with the closest face that
// opens, without an error. An opened face is shared by the whole process, so this opens faces
// before anything else in the program does (ctest runs each case in a process of its own).
TEST_F(FaultTest, AFaceThatCannotBeOpenedIsShownOrFallsBackAndIsTriedAgain) {
  TDialogRecorder boxes;
  {
    const TFaceOpenFault fault("");
    Application->Guard([] { SerifText(37); });
    EXPECT_GT(fault.RefusedOpens(), 0);
  }
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_THAT(boxes.Texts()[0],
              ::testing::StartsWith("No installed font can draw text in \"DejaVu Serif\""));
  const std::unique_ptr<TBitmap> after = SerifText(37);
  EXPECT_GT(InkPixels(*after), 100);
  EXPECT_TRUE(SamePixels(*after, *SerifText(37)));

  {
    const TFaceOpenFault fault("DejaVuSerif-Italic");
    TFont font;
    font.SetName("DejaVu Serif");
    font.SetHeight(-23);
    font.SetStyle({fsItalic});
    const std::string file = TextEngine::PrimaryFontFile(font);
    EXPECT_GT(fault.RefusedOpens(), 0);
    EXPECT_EQ(file.find("DejaVuSerif-Italic"), std::string::npos) << file;
    EXPECT_GT(InkPixels(*SerifText(23, true)), 50);
  }
  EXPECT_EQ(boxes.Texts().size(), 1u);
}

}  // namespace

// The demo's form loading from its description, with each of its allocations failing in turn
// (every stride-th of them): the failure is shown in one error box, nothing of the half-made
// form leaks, and a form made afterwards is the demo as it always is.
class FormLoadFaultTest : public FaultTest {
 protected:
  std::vector<std::uint32_t> DemoPixels() {
    TForm1* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    Application->ProcessMessages();
    const TSurface s = Backend->PresentedSurface(form->WindowId());
    std::vector<std::uint32_t> pixels(s.Pixels,
                                      s.Pixels + static_cast<std::size_t>(s.Width) * s.Height);
    delete form;
    Form1 = nullptr;
    return pixels;
  }
};

TEST_F(FormLoadFaultTest, EachFailedAllocationWhileTheDemoLoadsIsShownAndLeavesNothingBehind) {
  const std::vector<std::uint32_t> want = DemoPixels();
  long total = 0;
  {
    const TAllocationFault count(1L << 40);
    TForm1* form = nullptr;
    Application->CreateForm(form);
    total = count.Counted();
    delete form;
    Form1 = nullptr;
  }
  ASSERT_GT(total, 100);
  const long stride = std::max(1L, total / 400);
  TDialogRecorder boxes;
  int failed = 0;
  for (long n = 0; n < total; n += stride) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
    boxes.Clear();
    {
      const TAllocationFault fault(n);
      Application->Guard([] { Application->CreateForm(Form1); });
      failed += fault.Fired();
      if (!fault.Fired()) continue;
    }
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("memory"), std::string::npos) << boxes.Texts()[0];
    // What was made of the form belongs to the application and goes with it.
    TearDown();
    SetUp();
    if (n % (stride * 10) == 0) {
      EXPECT_EQ(DemoPixels(), want);
    }
  }
  EXPECT_GT(failed, 100);
}

namespace {

// A probe whose next paint raises, once.
class TFailingProbe : public TProbe {
 public:
  using TProbe::TProbe;
  bool FailNext = false;

 protected:
  void Paint() override {
    if (FailNext) {
      FailNext = false;
      throw std::bad_alloc();
    }
    TProbe::Paint();
  }
};

}  // namespace

// A paint that raises in one window leaves what the windows painted before it in the same
// round on the screen: they were drawn, so they are presented, not kept back until something
// else happens to present their area.
TEST_F(FaultTest, WhatWasPaintedBeforeAFailedPaintIsPresented) {
  TForm* form = MakeForm(60, 20);
  auto* first = new TProbe(form, nullptr, "first");
  first->SetParent(form);
  first->SetBounds(0, 0, 30, 20);
  auto* second = new TFailingProbe(form, nullptr, "second");
  second->SetParent(form);
  second->SetBounds(30, 0, 30, 20);
  form->Show();
  Application->ProcessMessages();
  ASSERT_EQ(Pixel(form, 5, 5), Px(clBlue));

  TDialogRecorder boxes;
  first->PaintColor = clLime;
  first->Invalidate();
  second->FailNext = true;
  second->Invalidate();
  Application->ProcessMessages();
  EXPECT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(Pixel(form, 5, 5), Px(clLime));
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(form, 5, 5), Px(clLime));
}

namespace {

std::atomic<bool> gConfigReaderRan{false};
std::thread::id gConfigReaderThread;

FcConfig* FailingConfigReader() {
  gConfigReaderThread = std::this_thread::get_id();
  gConfigReaderRan = true;
  throw EOutOfResources("The font configuration cannot be read");
}

}  // namespace

// The font configuration is read on a thread of its own while the display opens. Should that
// fail, the failure is not raised there, where it would end the process, but kept for whoever
// needs the fonts: the demo's form, whose loading fails with it, so that the entry point shows
// it. Its error box needs the fonts as well, so the message goes to standard error as one line,
// and the program ends with 0. In a process of its own: the font library is the process's, and
// its configuration is read only once.
TEST_F(FaultTest, AFailureOnTheFontConfigurationsThreadReachesTheEntryPoint) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TFontLibrary::Instance().SetConfigReader(&FailingConfigReader);
        TFontLibrary::Instance().InitializeInBackground();
        while (!gConfigReaderRan) std::this_thread::yield();
        const int rc = RunDemo(Form1);
        // The failure must be the loading thread's, not one of this thread's own reading.
        std::exit(gConfigReaderThread != std::this_thread::get_id() ? rc : 99);
      },
      ::testing::ExitedWithCode(0), "^Error: [^\n]*The font configuration cannot be read\n$");
}
