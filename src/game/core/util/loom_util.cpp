#include "game/core/util/loom_util.h"

#include <QThreadPool>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"

namespace zg {
namespace {

using Action = LoomUtil::Action;

/// The queues and their frame step. No action runs while the lock is held.
class Dispatcher : public Mortal {
 public:
  void Start() {
    std::thread::id none;
    if (!mainThread_.compare_exchange_strong(none, std::this_thread::get_id())) return;
    now_ = Time::Game();
    StartTask(this, Run());
  }

  [[nodiscard]] bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

  [[nodiscard]] bool HasWaiting() {
    const std::scoped_lock lock(mutex_);
    return !actions_.empty();
  }

  void Post(Action action) {
    const std::scoped_lock lock(mutex_);
    actions_.push_back(std::move(action));
  }

  void PostDelayed(Action action, double delay) {
    const double now = IsMainThread() ? Time::Game() : now_.load();
    const std::scoped_lock lock(mutex_);
    delayed_.push_back({now + delay, std::move(action)});
  }

  void AddFrameQueue(Action action) { frameQueue_.push_back(std::move(action)); }

 private:
  struct DelayedQueueItem {
    double time = 0;
    Action action;
  };

  Task Run() {
    while (true) {
      co_await NextFrame();
      now_ = Time::Game();
      CollectDue();
      for (const Action& action : due_) Guarded(action);
      due_.clear();
    }
  }

  void CollectDue() {
    const std::scoped_lock lock(mutex_);
    due_.swap(actions_);
    const auto due = std::ranges::stable_partition(delayed_, [this](const auto& item) { return item.time > now_; });
    for (DelayedQueueItem& item : due) due_.push_back(std::move(item.action));
    delayed_.erase(due.begin(), due.end());
    if (frameQueue_.empty()) return;
    due_.push_back(std::move(frameQueue_.front()));
    frameQueue_.pop_front();
  }

  std::atomic<std::thread::id> mainThread_;
  std::atomic<double> now_ = 0;  ///< The game clock, for the threads that may not read it.
  std::mutex mutex_;             ///< Guards `actions_` and `delayed_`.
  std::vector<Action> actions_;
  std::vector<DelayedQueueItem> delayed_;
  std::deque<Action> frameQueue_;
  std::vector<Action> due_;
};

// Never destroyed: pool threads may still post while the process ends.
Dispatcher& Current() {
  static auto* const dispatcher = new Dispatcher;
  return *dispatcher;
}

Task Call(Action action) {
  if (action) action();
  co_return;
}

Task Complete(Task routine, std::promise<bool> promise) {
  try {
    co_await routine;
    promise.set_value(true);
  } catch (...) {
    promise.set_exception(std::current_exception());
    throw;
  }
}

}  // namespace

void LoomUtil::Initialize() { Current().Start(); }

bool LoomUtil::IsMainThread() {
  Initialize();
  return Current().IsMainThread();
}

void LoomUtil::QueueOnMainThread(Action action, double delay) {
  if (!action) return;
  Initialize();
  if (delay > 0) {
    Current().PostDelayed(std::move(action), delay);
  } else if (Current().HasWaiting()) {
    Current().Post(std::move(action));
  } else {
    RunOnUI(std::move(action));
  }
}

void LoomUtil::RunOnUI(Action action) {
  if (!action) return;
  if (IsMainThread()) {
    Guarded(action);
  } else {
    Current().Post(std::move(action));
  }
}

std::future<bool> LoomUtil::RunTask(Action action) {
  Initialize();
  const auto promise = std::make_shared<std::promise<bool>>();
  std::future<bool> result = promise->get_future();
  if (!action) return result;
  QThreadPool::globalInstance()->start([action = std::move(action), promise] {
    try {
      action();
      promise->set_value(true);
    } catch (const std::exception& exception) {
      // The log belongs to the main thread.
      Current().Post([message = QString(exception.what())] { EngineLog::Write(LogLevel::Error, message); });
      promise->set_exception(std::current_exception());
    }
  });
  return result;
}

std::future<bool> LoomUtil::RunUITask(Action action) { return RunUITask(Call(std::move(action))); }

std::future<bool> LoomUtil::RunUITask(Task routine) {
  std::promise<bool> promise;
  std::future<bool> result = promise.get_future();
  StartTask(&Current(), Complete(std::move(routine), std::move(promise)));
  return result;
}

void LoomUtil::AddFrameQueue(Action action) {
  Initialize();
  if (action) Current().AddFrameQueue(std::move(action));
}

}  // namespace zg
