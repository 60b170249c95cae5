#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "HeadlessTest.h"
#include "gauge/uUserColorGauge.h"
#include "graphics/Bitmap.h"
#include "ControlCapture.h"
#include "ui/Form.h"

using namespace uUserColorGauge;

// A gauge that counts its paints, so that a test sees whether a setter repainted.
class TCountingGauge : public TUserColorGauge {
 public:
  using TUserColorGauge::TUserColorGauge;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TUserColorGauge::Paint();
  }
};

// The gauge tests' fixture: the headless set-up, with helpers that put a gauge on a form.
class GaugeTest : public HeadlessTest {
 protected:
  // A white form with room for a w x h gauge at (3, 2), so that the gauge's origin on the
  // form's surface is not (0, 0).
  TForm* MakeForm(std::int32_t w, std::int32_t h) {
    auto* form = new TForm(Application);
    form->SetClientWidth(w + 6);
    form->SetClientHeight(h + 4);
    form->SetColor(clWhite);
    return form;
  }

  // A gauge of the given size on a shown form, painted once.
  TCountingGauge* ShownGauge(std::int32_t w, std::int32_t h) {
    TForm* form = MakeForm(w, h);
    auto* gauge = new TCountingGauge(form);
    gauge->SetParent(form);
    gauge->SetBounds(3, 2, w, h);
    form->Show();
    return gauge;
  }
};
