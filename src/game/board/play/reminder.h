#pragma once

#include <QDateTime>
#include <functional>

#include "engine/base/task.h"

namespace zg {

/// Repeats an action at an interval of the server clock, unless it is started over first.
class Reminder : public Mortal {
 public:
  Reminder(int seconds, std::function<void()> action) : seconds_(seconds), action_(std::move(action)) {}

  void StartOver();
  void Stop() const { task_.Stop(); }
  /// So that time in which the game was paused does not count.
  void Postpone(qint64 milliseconds) { due_ = due_.addMSecs(milliseconds); }

 private:
  Task Watch();

  int seconds_;
  std::function<void()> action_;
  QDateTime due_;
  TaskHandle task_;
};

}  // namespace zg
