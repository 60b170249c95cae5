#pragma once

#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Memo.h"
#include "controls/TrackBar.h"
#include "samples/CGauge.h"
#include "ui/Form.h"
#include "uUserColorGauge.h"

// The demo window: the colour gauge beside the stock gauge, and a track bar that drives both.
// Its controls come from its compiled-in description (Unit1.form); the fields below point at
// them once the form is loaded.
class TForm1 : public TForm {
  DECLARE_CLASS(TForm1)
 public:
  TTrackBar* TrackBar1 = nullptr;
  TCGauge* CGauge1 = nullptr;
  uUserColorGauge::TUserColorGauge* UserColorGauge1 = nullptr;
  TMemo* Memo1 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;

  explicit TForm1(TComponent* owner);

  // The track bar's change event: both gauges show its position, the stock gauge first.
  void TrackBar1Change(TObject* sender);
};

extern TForm1* Form1;

// Registers TForm1, so that a form file or a tool can name it; Application->Initialize runs it
// in a program that links the demo's unit.
void InstallDemoUnit();
