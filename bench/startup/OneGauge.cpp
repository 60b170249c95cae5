// The start-up benchmark's form as a new user would write it: one form holding one colour gauge
// of the demo's size at 57 %, of the given client size, then the application's loop.
//
//   startup-onegauge WIDTH HEIGHT

#include <uUserColorGauge.h>

#include <cstdlib>

#include "ui/Application.h"
#include "ui/Form.h"

using uUserColorGauge::TUserColorGauge;

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 458;
  const int height = argc > 2 ? std::atoi(argv[2]) : 426;
  Application->Initialize();
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption("One gauge");
  form->SetLeft(424);
  form->SetTop(288);
  form->SetClientWidth(width);
  form->SetClientHeight(height);
  auto* gauge = new TUserColorGauge(form);
  gauge->SetParent(form);
  gauge->SetBounds(24, 104, 401, 50);
  gauge->SetProgress(57);
  Application->Run();
  return 0;
}
