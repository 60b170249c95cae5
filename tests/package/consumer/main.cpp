// A program of one form with a colour gauge at 57 %. It prints the gauge's progress and the
// colours of two pixels of its bar, one in the filled part and one beyond it, then runs until
// the window is closed; with --print it ends after printing. Without a display the form is drawn
// off-screen: it prints the same and ends.

#include <uUserColorGauge.h>

#include <cstdio>
#include <cstring>

#include "ui/Application.h"
#include "ui/Form.h"

using uUserColorGauge::TUserColorGauge;

int main(int argc, char** argv) {
  Application->Initialize();
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetCaption("Colour gauge");
  form->SetClientWidth(220);
  form->SetClientHeight(60);

  auto* gauge = new TUserColorGauge(form);
  gauge->SetParent(form);
  gauge->SetBounds(10, 10, 200, 40);
  gauge->SetForeColor(clNavy);
  gauge->SetBackColor(clYellow);
  gauge->SetProgress(57);

  form->Show();
  // Handling what is waiting paints the form and presents it.
  Application->ProcessMessages();

  // The window's pixels are 0x00RRGGBB. The two points lie above the centred percentage.
  const TSurface pixels = CurrentBackend().WindowSurface(form->WindowId());
  const TRect bar = gauge->FormRect();
  std::printf("GGProgress %d\n", gauge->GGProgress());
  std::printf("filled #%06X\n", pixels.Row(bar.Top + 4)[bar.Left + 4]);
  std::printf("empty #%06X\n", pixels.Row(bar.Top + 4)[bar.Right - 5]);

  if (argc > 1 && std::strcmp(argv[1], "--print") == 0) return 0;
  Application->Run();
  return 0;
}
