/*
 * Carries actions between the main thread and the thread pool. Other threads append to lists under
 * a lock, and the frame step empties them on the main thread: first the posted actions, then the
 * delayed ones that are due, then a single one from the frame queue. Pool work is counted while it
 * is pending or running, and its errors come back as posted log lines. The thread that makes the
 * dispatcher counts as the main thread from then on.
 */
#include "game/core/util/loom_util.h"

#include <QThreadPool>
#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"

namespace zg {
namespace {

using Action = LoomUtil::Action;

// Taken by value, so that the coroutine frame owns the action for as long as the task lives.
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
    // Thrown on, so that whatever runs the task learns of the failure as well as the holder of the
    // future.
    throw;
  }
}

QString DescribeCurrentException() {
  try {
    // Rethrows the exception being handled, so this may be called only inside a catch block;
    // elsewhere it ends the process.
    throw;
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

LoomUtil::LoomUtil() : mainThreadId(std::this_thread::get_id()), now_(Time::Game()) {
  LoomUtil* none = nullptr;
  // Takes the slot only when it is free, so a second dispatcher never displaces the first.
  _current.compare_exchange_strong(none, this);
  StartTask(this, FrameStep());
}

LoomUtil::~LoomUtil() {
  LoomUtil* self = this;
  _current.compare_exchange_strong(self, nullptr);
}

LoomUtil& LoomUtil::Current() {
  Initialize();
  return *_current.load();
}

// Never destroyed by itself: pool threads may still post while the process ends.
void LoomUtil::Initialize() {
  if (!_current.load()) new LoomUtil;
}

// May itself make the dispatcher, and then the calling thread becomes the main one.
bool LoomUtil::IsMainThread() { return std::this_thread::get_id() == Current().mainThreadId; }

bool LoomUtil::HasWaiting() {
  const std::scoped_lock lock(actionsLock_);
  return !_actions.empty();
}

void LoomUtil::Post(Action action) {
  const std::scoped_lock lock(actionsLock_);
  _actions.push_back(std::move(action));
}

void LoomUtil::PostDelayed(Action action, double delay) {
  // Other threads use the time stored at the start of the latest frame step, which can lag
  // slightly behind the clock.
  const double now = std::this_thread::get_id() == mainThreadId ? Time::Game() : now_.load();
  const std::scoped_lock lock(delayedLock_);
  _delayed.push_back({now + delay, std::move(action)});
}

Task LoomUtil::FrameStep() {
  while (true) {
    co_await NextFrame();
    now_ = Time::Game();
    // What the last frame's actions captured is released here, not right after they ran.
    _currentActions.clear();
    {
      const std::scoped_lock lock(actionsLock_);
      // Swapping keeps the lock short and lets an action post more without a deadlock; what it
      // posts runs in the next frame.
      if (!_actions.empty()) _currentActions.swap(_actions);
    }
    for (const Action& action : _currentActions) Guarded(action);

    _currentDelayed.clear();
    {
      const std::scoped_lock lock(delayedLock_);
      // Moves the due items to the back, both groups in posting order. At time 10 the times 12, 9,
      // 11, 10 become 12, 11 and 9, 10; the last two run, in the order posted and not by due time.
      const auto due = std::ranges::stable_partition(_delayed, [this](const auto& item) { return item.time > now_; });
      for (DelayedQueueItem& item : due) _currentDelayed.push_back(std::move(item.action));
      _delayed.erase(due.begin(), due.end());
    }
    // Each is guarded too, so that one that throws loses none of the others that were due.
    for (const Action& action : _currentDelayed) Guarded(action);

    if (!frameQueue.empty()) {
      const Action action = std::move(frameQueue.front());
      // Popped before it runs, so that an action may queue another and one that throws is not
      // repeated.
      frameQueue.pop_front();
      Guarded(action);
    }
  }
}

void LoomUtil::QueueOnMainThread(Action action, double delay) {
  if (!action) return;
  LoomUtil& current = Current();
  if (delay > 0) {
    current.PostDelayed(std::move(action), delay);
  } else if (current.HasWaiting()) {
    // Even the main thread queues up here, so that its action does not overtake those already
    // waiting.
    current.Post(std::move(action));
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

void LoomUtil::RunAction(const Action& action, const std::shared_ptr<std::promise<bool>>& taskCompletionSource) {
  // The count drops before the task completes, so that whoever waits for the task sees it settled.
  try {
    action();
    --numThreads;
    if (taskCompletionSource) taskCompletionSource->set_value(true);
  } catch (...) {
    --numThreads;
    // The log belongs to the main thread.
    Current().Post([message = DescribeCurrentException()] { EngineLog::Write(LogLevel::Error, message); });
    // RunAsync passes no promise, so there the log line is the only trace of the error.
    if (taskCompletionSource) taskCompletionSource->set_exception(std::current_exception());
  }
}

void LoomUtil::RunAsync(Action action) {
  Initialize();
  if (!action) return;
  // Counted before the start, so work still waiting for a pool thread is included.
  ++numThreads;
  QThreadPool::globalInstance()->start([action = std::move(action)] { RunAction(action, nullptr); });
}

std::future<bool> LoomUtil::RunTask(Action action) {
  Initialize();
  // A promise can only be moved; sharing it keeps the pool's lambda copyable.
  auto promise = std::make_shared<std::promise<bool>>();
  std::future<bool> result = promise->get_future();
  if (!action) return result;
  ++numThreads;
  QThreadPool::globalInstance()->start([action = std::move(action), promise] { RunAction(action, promise); });
  return result;
}

// An empty action still completes here, and its future gives true.
std::future<bool> LoomUtil::RunUITask(Action action) { return RunUITask(Call(std::move(action))); }

std::future<bool> LoomUtil::RunUITask(Task routine) {
  std::promise<bool> promise;
  std::future<bool> result = promise.get_future();
  // Blocking the main thread on the future would stop the frames that the routine may be waiting
  // for.
  StartTask(&Current(), Complete(std::move(routine), std::move(promise)));
  return result;
}

void LoomUtil::AddFrameQueue(Action action) {
  Initialize();
  // No lock guards this queue, hence the main thread only.
  if (action) frameQueue.push_back(std::move(action));
}

}  // namespace zg
