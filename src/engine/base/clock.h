#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <cstdint>

namespace zg {

/// The frame clock, in seconds.
class Time {
 public:
  static constexpr int kFrameRate = 60;

  /// Game time follows the time scale and stands still while the game is paused.
  static double Game();
  static float Delta();
  static float Scale();
  static void SetScale(float scale);

  /// Real time since the start. It also counts pauses and the device's sleep.
  static double Real();
  static float UnscaledDelta();

  static std::int64_t Frame();

  /// For the frame loop.
  static void BeginFrame(double seconds);

  /// For the drivers: from now on the real and the device clock move only by `Pass`.
  static void UseSteppedClock();
  static void Pass(double seconds);
};

/// The device's calendar clock.
///
/// Every QDateTime in the game has the time spec Qt::UTC, whether it stands for an instant or for what a wall clock
/// shows. So dates compare and subtract by their digits, and the desktop's own zone never comes in.
class DeviceClock {
 public:
  static QDateTime UtcNow();
  static QDateTime Now() { return ToLocal(UtcNow()); }
  static QDate Today() { return Now().date(); }

  static QDateTime ToLocal(const QDateTime& utc);
  static QDateTime ToUtc(const QDateTime& local);
  static QTimeZone Zone();

  /// For the drivers: the player changes the device's settings. Real time is not affected.
  static void Set(const QDateTime& utc);
  static void SetZone(const QTimeZone& zone);
};

}  // namespace zg
