#pragma once

#include <span>

#include "engine/base/task.h"

namespace zg {

class InitWaittingInterface;

/// One step of the start-up. All weigh the same on the progress bar.
struct InitTask {
  void (*act)();
  /// Gives the manager that the step then waits for, if there is one.
  InitWaittingInterface& (*initWaittingTask)() = nullptr;

  /// A step that throws is logged and counts as done.
  [[nodiscard]] Task Run() const;
};

/// The steps in their order. One runs in each frame, and may use what those before it have set up.
std::span<const InitTask> InitTasks();

}  // namespace zg
