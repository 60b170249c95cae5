// A Qt window of the given client size at the demo's place, holding a progress bar of the
// gauge's size at 57 % with a 27-pixel bold italic percentage, then Qt's loop.
//
//   qtwindow WIDTH HEIGHT

#include <QApplication>
#include <QFont>
#include <QProgressBar>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 458;
  const int height = argc > 2 ? std::atoi(argv[2]) : 426;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Qt");
  window.setGeometry(424, 288, width, height);
  QProgressBar bar(&window);
  bar.setGeometry(24, 104, 401, 50);
  bar.setRange(0, 100);
  bar.setValue(57);
  QFont font = bar.font();
  font.setPixelSize(27);
  font.setBold(true);
  font.setItalic(true);
  bar.setFont(font);
  window.show();
  return app.exec();
}
