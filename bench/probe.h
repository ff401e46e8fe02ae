#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

/// What a measured process tells zeilgrund-bench: one line "name value" on standard output for each figure. The game
/// and the bare window report the same figures in the same way, so that the two can be compared.
namespace zg::probe {

/// On the clock that every process shares, so that the bench can take it from the moment it started the process.
inline double MonotonicMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double CpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Not getrusage's figure: Linux carries that over from the parent of a process that was forked and then exec'd.
inline double PeakMegabytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  }
  return 0;
}

inline void Report(const char* name, double value) {
  std::printf("%s %.3f\n", name, value);
  std::fflush(stdout);
}

constexpr int kSettleMs = 500;     ///< Lets what the last step started die down.
constexpr int kMeasureMs = 2'500;  ///< The span over which a still window's CPU time is taken.

/// The share of one core that the process used since it was made.
class CpuMeter {
 public:
  [[nodiscard]] double Percent() const {
    return 100 * (CpuSeconds() - cpuStart_) / ((MonotonicMs() - wallStart_) / 1000);
  }

 private:
  double cpuStart_ = CpuSeconds();
  double wallStart_ = MonotonicMs();
};

/// Measures the window while it stands still, then while it is minimised, reports both and ends the event loop.
inline void MeasureStillWindow(QWindow& window) {
  QTimer::singleShot(kSettleMs, &window, [&window] {
    auto still = std::make_shared<CpuMeter>();
    QTimer::singleShot(kMeasureMs, &window, [&window, still] {
      Report("still_cpu_percent", still->Percent());
      window.setWindowState(Qt::WindowMinimized);
      QTimer::singleShot(kSettleMs, &window, [&window] {
        auto minimised = std::make_shared<CpuMeter>();
        QTimer::singleShot(kMeasureMs, &window, [minimised] {
          Report("minimised_cpu_percent", minimised->Percent());
          QCoreApplication::quit();
        });
      });
    });
  });
}

constexpr int kLongSettleMs = 3'000;  ///< Before a long measurement: the start's last requests and pop-ups.

/// Measures the window while it stands still for `seconds` on a display, as a player would leave it, reports its
/// share of a core and the frames that it drew a second, and ends the event loop. `ticks`, if given, counts the
/// frame loop's steps.
inline void MeasureLongStill(QQuickWindow& window, int seconds, std::function<std::int64_t()> ticks = {}) {
  auto frames = std::make_shared<int>(0);
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [frames] { ++*frames; });
  QTimer::singleShot(kLongSettleMs, &window, [&window, seconds, frames, ticks] {
    auto still = std::make_shared<CpuMeter>();
    const int framesBefore = *frames;
    const std::int64_t ticksBefore = ticks ? ticks() : 0;
    QTimer::singleShot(seconds * 1000, &window, [=] {
      Report("still_display_cpu_percent", still->Percent());
      Report("still_display_frames_per_second", static_cast<double>(*frames - framesBefore) / seconds);
      if (ticks) Report("still_display_ticks_per_second", static_cast<double>(ticks() - ticksBefore) / seconds);
      QCoreApplication::quit();
    });
  });
}

/// The seconds of `--still SECONDS` among a probe's arguments, or 0.
inline int LongStillSeconds(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (QByteArray(argv[i]) == "--still") return QByteArray(argv[i + 1]).toInt();
  }
  return 0;
}

}  // namespace zg::probe
