#pragma once

#include <memory>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "controls/Dialogs.h"
#include "controls/StandardControls.h"
#include "gauge/uUserColorGauge.h"
#include "samples/SampleControls.h"
#include "streaming/FormLoader.h"

// The headless backend and the real classes, installed as Application->Initialize installs
// them: the targets compile the libraries' sources in, so they call the installers themselves.
// A setter that rejects a value shows a dialog; here it is answered at once and not printed, so
// that the fuzzer's output stays readable. Called once, before the first input.
inline THeadlessBackend& InstallHeadlessClasses() {
  auto backend = std::make_unique<THeadlessBackend>();
  THeadlessBackend& raw = *backend;
  SetCurrentBackend(std::move(backend));
  InstallFormReader();
  InstallStandardControls();
  InstallSampleControls();
  InstallUserColorGauge();
  SetDialogHandler([](const std::string&, TMsgDlgType, TMsgDlgButtons buttons) {
    return DefaultDialogResult(buttons);
  });
  return raw;
}
