#include "engine/base/task.h"

#include "engine/base/clock.h"
#include "engine/base/scheduler.h"

namespace zg {
namespace {

// Thirty frames of 1/60 s must count as half a second, whatever the rounding.
constexpr double kTolerance = 1e-5;

}  // namespace

void Task::await_suspend(Handle caller) const {
  handle_.promise().run = caller.promise().run;
  caller.promise().run->stack.push_back(handle_);
}

void Waiting::await_suspend(Task::Handle caller) {
  TaskRun& run = *caller.promise().run;
  run.waiting = std::move(*this);
  run.waitingSince = Time::Frame();
}

Waiting NextFrame() { return {}; }

Waiting EndOfFrame() { return {.atFrameEnd = true}; }

Waiting Wait(double seconds) {
  const double due = Time::Game() + seconds - kTolerance;
  return {.over = [due] { return Time::Game() >= due; }, .gameDue = due};
}

Waiting WaitReal(double seconds) {
  const double due = Time::Real() + seconds - kTolerance;
  return {.over = [due] { return Time::Real() >= due; }, .realDue = due};
}

Waiting WaitUntil(std::function<bool()> condition) { return {std::move(condition), /*askAtOnce=*/true}; }

Waiting WaitWhile(std::function<bool()> condition) { return WaitUntil(std::not_fn(std::move(condition))); }

bool TaskHandle::IsRunning() const {
  const std::shared_ptr<TaskRun> run = run_.lock();
  return run && !run->ended;
}

void TaskHandle::Stop() const {
  if (const std::shared_ptr<TaskRun> run = run_.lock()) Scheduler::Stop(*run);
}

TaskHandle StartTask(Owner owner, Task task) { return Scheduler::Start(std::move(owner), std::move(task)); }

void StopTasks(const Owner& owner) { Scheduler::StopAll(owner); }

}  // namespace zg
