#pragma once

#include <functional>
#include <future>

#include "engine/base/task.h"

namespace zg {

/// Hands work from other threads to the main thread, and from there to the thread pool.
///
/// It outlasts the reload, and so does what is queued: wrap an action that touches an object in `WhileAlive`. An empty
/// action is ignored. One that throws is logged, and the others still run.
class LoomUtil {
 public:
  using Action = std::function<void()>;

  /// Starts the frame step, once. Call it on the main thread before another thread posts.
  static void Initialize();
  static bool IsMainThread();

  // From any thread.

  /// Runs `action` after `delay` seconds of game time. Without a delay it runs at once when the caller is the main
  /// thread and nothing is waiting, else in the next frame.
  static void QueueOnMainThread(Action action, double delay = 0);
  /// At once on the main thread, else in the next frame.
  static void RunOnUI(Action action);
  /// Runs `action` on the thread pool.
  static void RunAsync(Action action) { static_cast<void>(RunTask(std::move(action))); }
  /// The same. The future gives true, or throws what the action threw; for an empty action it is a broken promise.
  static std::future<bool> RunTask(Action action);

  // From the main thread.

  /// Run as frame tasks. The future gives true, or throws what they threw.
  static std::future<bool> RunUITask(Action action);
  static std::future<bool> RunUITask(Task routine);
  /// Of these actions, one runs in each frame.
  static void AddFrameQueue(Action action);
};

}  // namespace zg
