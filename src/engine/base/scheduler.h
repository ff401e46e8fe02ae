#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/task.h"

namespace zg {

/// A started task, with the tasks that it awaits.
struct TaskRun {
  Owner owner;
  std::optional<Task> root;
  std::vector<Task::Handle> stack;  ///< The root, then each awaited task; the last one runs.
  std::optional<Waiting> waiting;
  std::int64_t waitingSince = 0;
  bool stepping = false;
  bool ended = false;
};

/// Resumes the frame tasks, in the order in which they were started. For the engine; game code uses task.h.
class Scheduler {
 public:
  static TaskHandle Start(Owner owner, Task task);
  static void Stop(TaskRun& run);
  static void StopAll(const Owner& owner);

  static void RunFrame() { Resume(/*atFrameEnd=*/false); }
  static void RunFrameEnd() { Resume(/*atFrameEnd=*/true); }
  /// Real seconds until the first wait for a time is over; a very large number when none waits for one.
  [[nodiscard]] static double SecondsToNextDue();

 private:
  static void Resume(bool atFrameEnd);
  static void Step(TaskRun& run);
};

}  // namespace zg
