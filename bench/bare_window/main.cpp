// The yardstick for zeilgrund-bench: a bare Qt Quick window of the game's size, which reports the same figures as
// the game does. The bench starts it with the same platform and renderer as the game.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <algorithm>
#include <vector>

#include "probe.h"

namespace {

/// The time to draw a whole frame of the window, at the 99th percentile.
double FrameMs(QQuickWindow& window) {
  std::vector<double> times;
  for (int i = 0; i < 200; ++i) {
    const double start = zg::probe::MonotonicMs();
    (void)window.grabWindow();
    times.push_back(zg::probe::MonotonicMs() - start);
  }
  std::ranges::sort(times);
  return times[times.size() * 99 / 100];
}

}  // namespace

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  view.setColor(QColor(0x14, 0x17, 0x33));
  QQmlComponent component(view.engine());
  component.setData("import QtQuick\nRectangle { color: \"#FFF8EC\" }", QUrl());
  view.setContent(QUrl(), &component, component.create());
  view.resize(540, 960);

  bool drawn = false;
  QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
    if (std::exchange(drawn, true)) return;
    zg::probe::Report("first_frame_at_ms", zg::probe::MonotonicMs());
    if (const int seconds = zg::probe::LongStillSeconds(argc, argv)) return zg::probe::MeasureLongStill(view, seconds);
    zg::probe::Report("frame_p99_ms", FrameMs(view));
    zg::probe::MeasureStillWindow(view);
  });
  view.show();
  QGuiApplication::exec();
  zg::probe::Report("peak_mb", zg::probe::PeakMegabytes());
}
