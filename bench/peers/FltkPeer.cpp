// FLTK 1.3 as a peer: Fl_Progress, whose label takes one colour over the bar and another over
// the rest, drawn into an off-screen pixmap. On X11 the pixmap lives in the X server, which does
// the drawing. BM_FltkPaint waits for the server after every 32 paints (XSync), so that its wall
// time ("real_time") includes the server's share of each paint without a round trip per paint;
// its CPU time ("cpu_time") is this process's own. BM_FltkPaintSynced waits after every paint,
// so it adds one round trip to the server to each.

#include <FL/Fl.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdio>
#include <vector>

#include "PeerBar.h"

namespace {

class TTimedProgress : public Fl_Progress {
 public:
  TTimedProgress(int w, int h) : Fl_Progress(0, 0, w, h, peer::kText) {
    minimum(0);
    maximum(100);
    value(peer::kProgress);
    labelfont(FL_FREE_FONT);
    labelsize(peer::kTextPixels);
    labeltype(FL_NORMAL_LABEL);
    selection_color(fl_rgb_color(0x46, 0x9D, 0xF5));
    color(fl_rgb_color(0xE0, 0xE0, 0xE0));
  }
  using Fl_Progress::draw;
};

void PaintOnce(Fl_Offscreen off, TTimedProgress& bar) {
  fl_begin_offscreen(off);
  bar.draw();
  fl_end_offscreen();
}

void TimePaints(benchmark::State& state, int paintsPerSync) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  // A window's drawing context is what an off-screen pixmap is made for.
  Fl_Window window(w, h);
  TTimedProgress bar(w, h);
  window.end();
  window.show();
  Fl::check();
  window.make_current();
  Fl_Offscreen off = fl_create_offscreen(w, h);
  PaintOnce(off, bar);
  XSync(fl_display, False);
  int unsynced = 0;
  for (auto _ : state) {
    PaintOnce(off, bar);
    if (++unsynced == paintsPerSync) {
      XSync(fl_display, False);
      unsynced = 0;
    }
  }
  XSync(fl_display, False);
  fl_delete_offscreen(off);
  window.hide();
  Fl::check();
  state.SetBytesProcessed(state.iterations() * std::int64_t{w} * h * 4);
}
void BM_FltkPaint(benchmark::State& state) { TimePaints(state, 32); }
void BM_FltkPaintSynced(benchmark::State& state) { TimePaints(state, 1); }
BENCHMARK(BM_FltkPaint)->Apply(peer::Sizes);
BENCHMARK(BM_FltkPaintSynced)->Apply(peer::Sizes);

void Save(const std::string& folder) {
  Fl_Window window(401, 50);
  TTimedProgress bar(401, 50);
  window.end();
  window.show();
  Fl::check();
  window.make_current();
  Fl_Offscreen off = fl_create_offscreen(401, 50);
  fl_begin_offscreen(off);
  bar.draw();
  std::vector<unsigned char> rgb(401 * 50 * 3);
  fl_read_image(rgb.data(), 0, 0, 401, 50);
  fl_end_offscreen();
  fl_delete_offscreen(off);
  // A binary PPM, which the script turns into PNG when it looks at the pictures.
  if (FILE* f = std::fopen((folder + "/fltk.ppm").c_str(), "wb")) {
    std::fprintf(f, "P6\n401 50\n255\n");
    std::fwrite(rgb.data(), 1, rgb.size(), f);
    std::fclose(f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string save = peer::TakeSaveFolder(argc, argv);
  fl_open_display();
  // In FLTK's Xft build a name starting with "P" is the bold italic face of the family.
  static const std::string face = std::string("P") + peer::kFamily;
  Fl::set_font(FL_FREE_FONT, face.c_str());
  if (!save.empty()) {
    Save(save);
    return 0;
  }
  return peer::RunBenchmarks(argc, argv);
}
