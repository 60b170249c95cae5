// Qt 6 widgets as a peer: QProgressBar in the Fusion style (which draws its text in two tones)
// and in the plain Windows-like style, rendered into a QImage; and the two-bitmap technique of
// our gauge written by hand with QPainter.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

#include "PeerBar.h"

namespace {

QFont PercentFont() {
  QFont f(peer::kFamily);
  f.setPixelSize(peer::kTextPixels);
  f.setBold(true);
  f.setItalic(true);
  return f;
}

// One QWidget::render of a progress bar in the given style into an image of its size: the
// widget's background, the groove, the chunk and the text, as the style paints them.
void TimeStyledBar(benchmark::State& state, const char* styleName) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
  if (!style) return state.SkipWithError("style not available");
  QProgressBar bar;
  bar.setStyle(style.get());
  bar.setAttribute(Qt::WA_DontShowOnScreen);
  bar.setRange(0, 100);
  bar.setValue(peer::kProgress);
  bar.setTextVisible(true);
  bar.setAlignment(Qt::AlignCenter);
  bar.setFont(PercentFont());
  bar.setFixedSize(w, h);
  bar.show();
  QImage image(w, h, QImage::Format_RGB32);
  bar.render(&image);
  for (auto _ : state) {
    bar.render(&image);
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{w} * h * 4);
}

void BM_QtFusionPaint(benchmark::State& state) { TimeStyledBar(state, "Fusion"); }
void BM_QtWindowsPaint(benchmark::State& state) { TimeStyledBar(state, "Windows"); }

// Our gauge's paint with QPainter: both inner images rendered whole (fill, then the text on an
// opaque background), the filled extent copied from the one and the rest from the other, then
// the one-pixel bevel.
void PaintTwoBitmaps(QImage& target, QImage& fore, QImage& back, const QFont& font) {
  const int w = target.width(), h = target.height();
  const int iw = w - 2, ih = h - 2;
  const int fw = iw * peer::kProgress / 100;
  const QRect r(0, 0, iw, ih);
  const QString text = QString::fromUtf8(peer::kText);
  {
    QPainter f(&fore);
    f.fillRect(r, QColor(0x46, 0x9D, 0xF5));
    f.setFont(font);
    f.setPen(Qt::white);
    f.drawText(r, Qt::AlignCenter, text);
  }
  {
    QPainter b(&back);
    b.fillRect(r, QColor(0xE0, 0xE0, 0xE0));
    b.setFont(font);
    b.setPen(QColor(0, 0x80, 0));
    b.drawText(r, Qt::AlignCenter, text);
  }
  QPainter t(&target);
  t.drawImage(QPoint(1, 1), fore, QRect(0, 0, fw, ih));
  t.drawImage(QPoint(1 + fw, 1), back, QRect(fw, 0, iw - fw, ih));
  t.setPen(QColor(0xAC, 0xA8, 0x99));
  t.drawLine(0, h - 2, 0, 0);
  t.drawLine(0, 0, w - 2, 0);
  t.setPen(Qt::white);
  t.drawLine(w - 1, 0, w - 1, h - 1);
  t.drawLine(w - 1, h - 1, 0, h - 1);
}

void BM_QtTwoBitmapPaint(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  QImage target(w, h, QImage::Format_RGB32);
  QImage fore(w - 2, h - 2, QImage::Format_RGB32), back(w - 2, h - 2, QImage::Format_RGB32);
  const QFont font = PercentFont();
  PaintTwoBitmaps(target, fore, back, font);
  for (auto _ : state) {
    PaintTwoBitmaps(target, fore, back, font);
    benchmark::DoNotOptimize(target.constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{w} * h * 4);
}

BENCHMARK(BM_QtFusionPaint)->Apply(peer::Sizes);
BENCHMARK(BM_QtWindowsPaint)->Apply(peer::Sizes);
BENCHMARK(BM_QtTwoBitmapPaint)->Apply(peer::Sizes);

void Save(const std::string& folder) {
  for (const char* name : {"Fusion", "Windows"}) {
    std::unique_ptr<QStyle> style(QStyleFactory::create(name));
    QProgressBar bar;
    bar.setStyle(style.get());
    bar.setAttribute(Qt::WA_DontShowOnScreen);
    bar.setValue(peer::kProgress);
    bar.setAlignment(Qt::AlignCenter);
    bar.setFont(PercentFont());
    bar.setFixedSize(401, 50);
    bar.show();
    QImage image(401, 50, QImage::Format_RGB32);
    bar.render(&image);
    image.save(QString::fromStdString(folder + "/qt-" + name + ".png"));
  }
  QImage target(401, 50, QImage::Format_RGB32), fore(399, 48, QImage::Format_RGB32),
      back(399, 48, QImage::Format_RGB32);
  PaintTwoBitmaps(target, fore, back, PercentFont());
  target.save(QString::fromStdString(folder + "/qt-two-bitmap.png"));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string save = peer::TakeSaveFolder(argc, argv);
  QApplication app(argc, argv);
  if (!save.empty()) {
    Save(save);
    return 0;
  }
  return peer::RunBenchmarks(argc, argv);
}
