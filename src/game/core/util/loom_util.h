#pragma once

#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/task.h"

namespace zg {

/// Hands work from other threads to the main thread, and from there to the thread pool.
///
/// One dispatcher, "VLLoom", is made on first need and outlasts the reload, and so does what is queued: wrap an
/// action that touches an object in `WhileAlive`. An empty action is ignored. One that throws is logged, and the
/// others still run.
class LoomUtil : public Mortal {
 public:
  using Action = std::function<void()>;

  static inline int maxThreads = 8;  ///< Not a limit that anything applies.

  /// The live dispatcher, made first when there is none. Main thread only when it has to be made.
  static LoomUtil& Current();
  /// Makes the dispatcher and starts its frame step, once. Call it on the main thread before another thread posts.
  static void Initialize();
  static bool IsMainThread();
  /// Thread-pool work started here that has not ended yet.
  static int NumThreads() { return numThreads.load(); }

  // From any thread.

  /// Runs `action` after `delay` seconds of game time. Without a delay it runs at once when the caller is the main
  /// thread and nothing is waiting, else in the next frame.
  static void QueueOnMainThread(Action action, double delay = 0);
  /// At once on the main thread, else in the next frame.
  static void RunOnUI(Action action);
  /// Runs `action` on the thread pool.
  static void RunAsync(Action action);
  /// The same. The future gives true, or throws what the action threw; for an empty action it is a broken promise.
  static std::future<bool> RunTask(Action action);

  // From the main thread.

  /// Run as frame tasks. The future gives true, or throws what they threw.
  static std::future<bool> RunUITask(Action action);
  static std::future<bool> RunUITask(Task routine);
  /// Of these actions, one runs in each frame.
  static void AddFrameQueue(Action action);

  [[nodiscard]] const QString& Name() const { return name_; }

  LoomUtil();
  /// The next `Current` makes a new dispatcher; what this one still held is lost.
  ~LoomUtil();

 private:
  struct DelayedQueueItem {
    double time = 0;  ///< Game seconds at which it is due.
    Action action;
  };

  Task FrameStep();
  [[nodiscard]] bool HasWaiting();
  void Post(Action action);
  void PostDelayed(Action action, double delay);
  static void RunAction(const Action& action, const std::shared_ptr<std::promise<bool>>& taskCompletionSource);

  static inline std::atomic<LoomUtil*> _current = nullptr;
  static inline std::atomic<int> numThreads = 0;
  static inline std::deque<Action> frameQueue;  ///< Main thread only.

  QString name_ = "VLLoom";
  std::thread::id mainThreadId;
  std::atomic<double> now_ = 0;  ///< The game clock, for the threads that may not read it.
  std::mutex actionsLock_;       ///< Guards `_actions`.
  std::vector<Action> _actions;
  std::vector<Action> _currentActions;
  std::mutex delayedLock_;  ///< Guards `_delayed`.
  std::vector<DelayedQueueItem> _delayed;
  std::vector<Action> _currentDelayed;
};

}  // namespace zg
