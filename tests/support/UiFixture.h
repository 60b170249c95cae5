#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessTest.h"
#include "controls/Dialogs.h"
#include "graphics/Canvas.h"
#include "graphics/Color.h"
#include "ui/CustomControl.h"
#include "ui/Form.h"

// The window layer tests' fixture: the headless set-up, with the standard error box installed
// as a program installs it, and helpers for forms and their presented pixels.
class UiTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    InstallStandardDialogs();
  }

  // A form whose window area is exactly w x h (no border margin unless asked for).
  TForm* MakeForm(std::int32_t w, std::int32_t h, std::int32_t borderWidth = 0) {
    auto* form = new TForm(Application);
    form->SetBorderWidth(borderWidth);
    form->SetClientWidth(w - 2 * borderWidth);
    form->SetClientHeight(h - 2 * borderWidth);
    form->SetColor(clWhite);
    return form;
  }

  std::uint32_t Pixel(const TForm* form, std::int32_t x, std::int32_t y) const {
    return Backend->PresentedPixel(form->WindowId(), x, y);
  }
};

// A windowed control that logs the messages it gets and fills itself with one colour when it
// paints. With SwallowErase it routes message 20 to a handler of its own that does nothing, as
// a control that never wants its background erased does.
class TProbe : public TCustomControl {
 public:
  TProbe(TComponent* owner, std::vector<std::string>* log, std::string name)
      : TCustomControl(owner), FLog(log), FTag(std::move(name)) {}

  bool SwallowErase = false;
  bool PaintsNothing = false;
  TColor PaintColor = clBlue;
  int Paints = 0;
  std::vector<const std::uint32_t*> EraseSurfaces;  // the pixels each erase was asked to fill

  void Dispatch(TMessage& m) override {
    if (m.Msg == WM_CREATE) Log("create");
    if (m.Msg == WM_ERASEBKGND) {
      Log("erase");
      EraseSurfaces.push_back(reinterpret_cast<HDC>(m.WParam)->Surface.Pixels);
      if (SwallowErase) return;
    }
    if (m.Msg == WM_SETFOCUS) Log("setfocus");
    if (m.Msg == WM_KILLFOCUS) Log("killfocus");
    TCustomControl::Dispatch(m);
  }

 protected:
  void Paint() override {
    ++Paints;
    Log("paint");
    if (PaintsNothing) return;
    Canvas()->Brush()->SetColor(PaintColor);
    Canvas()->FillRect(ClientRect());
  }

 private:
  void Log(const std::string& what) {
    if (FLog) FLog->push_back(FTag + ":" + what);
  }
  std::vector<std::string>* FLog;
  std::string FTag;
};

inline std::uint32_t Px(TColor c) { return ColorToPixel(c); }
