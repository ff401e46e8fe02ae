/*
 * Holds frame time, which moves only in BeginFrame, and real and calendar time, which follow the
 * system until UseSteppedClock switches both to a counter that Pass advances. Calendar time is its
 * source plus an offset, so setting the date leaves Real untouched.
 */
#include "engine/base/clock.h"

#include <atomic>
#include <cmath>
#include <ctime>

namespace zg {
namespace {

double gameTime = 0;
float unscaledDelta = 0;
float timeScale = 1;
std::int64_t frame = 0;

// The embedded backend reads these from its own threads.
std::atomic<bool> stepped = false;
std::atomic<double> steppedSeconds = 0;
std::atomic<qint64> deviceOffsetMs = 0;

// CLOCK_BOOTTIME includes suspend and ignores changes to the system's date.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

qint64 UnadjustedMs() { return stepped ? std::llround(steppedSeconds * 1000) : QDateTime::currentMSecsSinceEpoch(); }

QTimeZone& DeviceZone() {
  static QTimeZone zone = QTimeZone::systemTimeZone();
  return zone;
}

}  // namespace

double Time::Game() { return gameTime; }
float Time::Delta() { return unscaledDelta * timeScale; }
float Time::Scale() { return timeScale; }
void Time::SetScale(float scale) { timeScale = scale; }
float Time::UnscaledDelta() { return unscaledDelta; }
std::int64_t Time::Frame() { return frame; }

double Time::Real() {
  // Fixed by the first call, from which the unstepped clock counts.
  static const double start = SecondsSinceBoot();
  return stepped ? steppedSeconds.load() : SecondsSinceBoot() - start;
}

void Time::BeginFrame(double seconds) {
  unscaledDelta = static_cast<float>(seconds);
  // Scaled as it is added, so a later SetScale does not alter time already passed: 0.1 s at scale
  // 0.5 adds 0.05.
  gameTime += seconds * timeScale;
  ++frame;
}

void Time::UseSteppedClock() {
  // Read before the switch; Set then works out the offset against the new source, so the calendar
  // does not jump.
  const QDateTime now = DeviceClock::UtcNow();
  stepped = true;
  DeviceClock::Set(now);
}

void Time::Pass(double seconds) { steppedSeconds += seconds; }

QDateTime DeviceClock::UtcNow() { return QDateTime::fromMSecsSinceEpoch(UnadjustedMs() + deviceOffsetMs, Qt::UTC); }

// Shifts the digits and keeps the UTC spec: two hours ahead of UTC, 10:00 becomes 12:00, still
// marked UTC.
QDateTime DeviceClock::ToLocal(const QDateTime& utc) { return utc.addSecs(DeviceZone().offsetFromUtc(utc)); }

QDateTime DeviceClock::ToUtc(const QDateTime& local) {
  // Takes only the digits of `local` and reads them in the device's zone, whatever its spec says.
  return QDateTime(local.date(), local.time(), DeviceZone()).toUTC();
}

QTimeZone DeviceClock::Zone() { return DeviceZone(); }
void DeviceClock::Set(const QDateTime& utc) { deviceOffsetMs = utc.toMSecsSinceEpoch() - UnadjustedMs(); }
void DeviceClock::SetZone(const QTimeZone& zone) { DeviceZone() = zone; }

}  // namespace zg
