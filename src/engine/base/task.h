#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/lifetime.h"

namespace zg {

struct TaskRun;

/// A frame task: a coroutine that runs on the main thread, in steps.
///
/// Calling a task function runs nothing. Either `co_await` the result from another task, which costs no frame unless
/// it waits, or hand it to `StartTask`. A task can be stopped at any wait, which destroys its locals: so hold locks
/// and subscriptions in RAII objects. Take parameters by value, and never make a capturing lambda a task.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    TaskRun* run = nullptr;
    std::exception_ptr failure;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  [[nodiscard]] bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Task(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// What a task waits for. Made by the functions below.
struct [[nodiscard]] Waiting {
  std::function<bool()> over;  ///< Asked once a frame; empty means yes.
  bool askAtOnce = false;
  bool atFrameEnd = false;
  /// When a wait for a time is over, in game or in real time, so that a resting frame loop wakes for it.
  double gameDue = kNever;
  double realDue = kNever;

  static constexpr double kNever = 1e300;

  [[nodiscard]] bool await_ready() const { return askAtOnce && over(); }
  void await_suspend(Task::Handle caller);
  void await_resume() const {}
};

Waiting NextFrame();
/// Until after this frame's late updates.
Waiting EndOfFrame();
/// Seconds of game time, and at least a frame.
Waiting Wait(double seconds);
Waiting WaitReal(double seconds);
/// Asks at once and then once a frame.
Waiting WaitUntil(std::function<bool()> condition);
Waiting WaitWhile(std::function<bool()> condition);

/// A weak handle to a started task. `co_await` it to wait until that task has ended, however it ends.
class TaskHandle {
 public:
  TaskHandle() = default;

  [[nodiscard]] bool IsRunning() const;
  /// A task that stops itself runs on to its next wait.
  void Stop() const;

  Waiting operator co_await() const {
    return WaitWhile([task = *this] { return task.IsRunning(); });
  }

 private:
  friend class Scheduler;
  explicit TaskHandle(std::weak_ptr<TaskRun> run) : run_(std::move(run)) {}
  std::weak_ptr<TaskRun> run_;
};

/// Runs `task` up to its first wait, and on from frame to frame until it ends or its owner does. An exception that
/// escapes it is logged.
TaskHandle StartTask(Owner owner, Task task);
void StopTasks(const Owner& owner);

}  // namespace zg
