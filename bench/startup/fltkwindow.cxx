// An FLTK window of the given client size at the demo's place, holding a progress bar of the
// gauge's size at 57 % with a 27-pixel bold italic label, then FLTK's loop.
//
//   fltkwindow WIDTH HEIGHT

#include <FL/Fl.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Window.H>

#include <cstdlib>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 458;
  const int height = argc > 2 ? std::atoi(argv[2]) : 426;
  Fl_Window window(424, 288, width, height, "FLTK");
  Fl_Progress bar(24, 104, 401, 50, "57%");
  bar.minimum(0);
  bar.maximum(100);
  bar.value(57);
  bar.selection_color(FL_BLUE);
  bar.labelfont(FL_HELVETICA_BOLD_ITALIC);
  bar.labelsize(27);
  window.end();
  window.show();
  return Fl::run();
}
