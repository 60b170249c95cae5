// BM_RealTrackStep: the demo's track-bar step on a real SDL window. An arrow key goes into
// SDL's own event queue as SDL's key events; the step lasts until the application has taken it
// from the queue, through the SDL backend's translation, to the focused track bar, whose handler
// repaints both gauges and hands each one's pixels to the window system (SDL's window surface
// update, which waits for the X server to take them). Right and Left alternate, as in the
// headless BM_TrackStep, so every step moves the bar.
//
//   realbench [STEPS]    (1000 by default; needs a display, see scripts/bench-startup)
//
// Prints the median and the 99th percentile in microseconds, as text and as one JSON line.

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Unit1.h"
#include "controls/StandardControls.h"
#include "ui/Application.h"

namespace {

double NowUs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void PushKey(Uint32 window, SDL_Keycode key, SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = window;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = code;
  SDL_PushEvent(&e);
}

// Lets the window come up, be placed and take the focus, as a user's first look would.
void Settle(int ms) {
  const double until = NowUs() + ms * 1e3;
  while (NowUs() < until) {
    Application->ProcessMessages();
    SDL_Delay(5);
  }
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->Show();
  if (!Form1->Showing() || !SDL_WasInit(SDL_INIT_VIDEO)) {
    std::fprintf(stderr, "realbench: no real window (is there a display?)\n");
    return 1;
  }
  Settle(500);
  Form1->TrackBar1->SetFocus();
  Form1->TrackBar1->SetPosition(50);
  Settle(200);
  const Uint32 window = Form1->WindowId();

  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(steps));
  bool right = true;
  const int warmUp = 50;
  for (int i = 0; i < warmUp + steps; ++i) {
    const std::int32_t before = Form1->TrackBar1->Position();
    const double start = NowUs();
    const SDL_Keycode key = right ? SDLK_RIGHT : SDLK_LEFT;
    const SDL_Scancode code = right ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT;
    PushKey(window, key, code, true);
    PushKey(window, key, code, false);
    Application->ProcessMessages();
    const double took = NowUs() - start;
    if (Form1->TrackBar1->Position() == before) {
      std::fprintf(stderr, "realbench: the key did not move the track bar (step %d)\n", i);
      return 1;
    }
    if (i >= warmUp) times.push_back(took);
    right = !right;
  }
  const double median = Percentile(times, 0.5), p99 = Percentile(times, 0.99);
  std::printf("BM_RealTrackStep: %d steps, median %.1f us, 99th percentile %.1f us\n", steps,
              median, p99);
  std::printf("{\"name\": \"BM_RealTrackStep\", \"steps\": %d, \"median_us\": %.2f, "
              "\"p99_us\": %.2f}\n",
              steps, median, p99);
  Form1->Close();
  return 0;
}
