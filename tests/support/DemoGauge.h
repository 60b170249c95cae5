#pragma once

#include "gauge/uUserColorGauge.h"
#include "graphics/Font.h"

// The stored properties of the demo's gauge, shared by the pixel tests and the paint benchmark
// so that both look at the same face.
inline void ApplyDemoProperties(uUserColorGauge::TUserColorGauge& g) {
  g.SetMaxValue(100);
  g.SetForeColor(ColorOf(16096582));
  g.SetForeTextColor(clWhite);
  g.SetBackColor(ColorOf(14737632));
  g.SetBackTextColor(clGreen);
  g.SetBevelLTColor(ColorOf(10070188));
  g.SetBevelRBColor(clWhite);
  TFont* f = g.GGPercentFont();
  f->SetName("돋움");
  f->SetHeight(-27);
  f->SetColor(clWindowText);
  f->SetCharset(HANGEUL_CHARSET);
  f->SetPitch(fpVariable);
  f->SetStyle({fsBold, fsItalic});
}
