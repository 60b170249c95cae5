#pragma once

#include <gtest/gtest.h>

#include "ControlCapture.h"
#include "UiFixture.h"
#include "Unit1.h"
#include "ui/Application.h"

// The demo's form as the program makes it: created by the application from its compiled-in
// description, shown, and painted once, on a fresh headless backend.
class DemoTest : public UiTest {
 public:
  // Public, like the helpers below, for the actions that tables hold as functions.
  using UiTest::Backend;

 protected:
  void TearDown() override {
    // The form belongs to the application, which the base class destroys.
    Form1 = nullptr;
    UiTest::TearDown();
  }

  // A new backend and application, as a new run of the program gets; for tables whose rows
  // each start the demo afresh (closing the main form ends its application).
  void Restart() {
    TearDown();
    SetUp();
  }

  // Creates the form at the backend's resolution; shown unless asked not to be.
  TForm1* CreateDemo(bool show = true) {
    Application->CreateForm(Form1);
    if (show) {
      Form1->Show();
      Application->ProcessMessages();
    }
    return Form1;
  }

 public:
  // Handles every event queued so far, and whatever the virtual clock makes due.
  void Settle(int ms = 0) {
    if (ms) Backend->AdvanceTime(ms);
    Application->ProcessMessages();
  }

  // Queues a left-button event at a point of the form's window.
  void Mouse(TBackendEventKind kind, TPoint formPoint) {
    TBackendEvent e;
    e.Kind = kind;
    e.Pos = formPoint;
    e.Button = 1;
    Backend->Inject(e);
  }
};
