#pragma once

#include <memory>

#include "ControlCapture.h"
#include "UiFixture.h"
#include "samples/CGauge.h"

// A shown form of w x h holding one stock gauge, and what the gauge shows on the presented
// window.
class CGaugeTest : public UiTest {
 protected:
  TCGauge* MakeGauge(std::int32_t w, std::int32_t h, std::int32_t formW = 0,
                     std::int32_t formH = 0) {
    Form = MakeForm(formW ? formW : w + 4, formH ? formH : h + 4);
    auto* gauge = new TCGauge(Form);
    gauge->SetParent(Form);
    gauge->SetBounds(2, 2, w, h);
    gauge->SetShowText(false);
    Form->Show();
    return gauge;
  }

  std::unique_ptr<TBitmap> Shown(const TCGauge& gauge) { return CaptureControl(gauge); }

  TForm* Form = nullptr;
};
