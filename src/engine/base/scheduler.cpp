#include "engine/base/scheduler.h"

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/frame_demand.h"

namespace zg {
namespace {

// Never destroyed: static owners may end after it would have been.
std::vector<std::shared_ptr<TaskRun>>& Runs() {
  static auto& runs = *new std::vector<std::shared_ptr<TaskRun>>;
  return runs;
}

bool IsDue(const TaskRun& run, bool atFrameEnd) {
  if (run.ended || !run.waiting || run.waiting->atFrameEnd != atFrameEnd) return false;
  return atFrameEnd || (run.waitingSince < Time::Frame() && (!run.waiting->over || run.waiting->over()));
}

}  // namespace

TaskHandle Scheduler::Start(Owner owner, Task task) {
  if (!owner.IsAlive()) return {};
  owner.life_->hadTasks = true;
  FrameDemand::Ask();
  const auto run = Runs().emplace_back(std::make_shared<TaskRun>(std::move(owner)));
  task.handle_.promise().run = run.get();
  run->stack.push_back(task.handle_);
  run->root.emplace(std::move(task));
  Step(*run);
  return TaskHandle(run);
}

void Scheduler::Stop(TaskRun& run) {
  run.ended = true;
  if (run.stepping) return;  // Its frames are in use; Step comes back here.
  // Destroying the locals can stop this task again, so they leave `run` first.
  const std::optional<Task> root = std::move(run.root);
  run.root.reset();
}

void Scheduler::StopAll(const Owner& owner) {
  for (const auto& run : std::vector(Runs())) {
    if (run->owner == owner) Stop(*run);
  }
}

void Scheduler::Resume(bool atFrameEnd) {
  for (const auto& run : std::vector(Runs())) {
    bool due = false;
    if (!Guarded([&] { due = IsDue(*run, atFrameEnd); })) Stop(*run);
    if (due) Step(*run);
  }
  std::erase_if(Runs(), [](const auto& run) { return run->ended && !run->stepping; });
}

double Scheduler::SecondsToNextDue() {
  double seconds = Waiting::kNever;
  for (const auto& run : Runs()) {
    if (run->ended || !run->waiting) continue;
    if (Time::Scale() > 0) seconds = std::min(seconds, (run->waiting->gameDue - Time::Game()) / Time::Scale());
    seconds = std::min(seconds, run->waiting->realDue - Time::Real());
  }
  return std::max(seconds, 0.0);
}

// Awaited tasks are resumed from this loop, not from one another, so a long chain of them needs no stack.
void Scheduler::Step(TaskRun& run) {
  run.waiting.reset();
  run.stepping = true;
  while (!run.waiting && !run.stack.empty() && run.owner.IsAlive()) {
    run.stack.back().resume();
    if (run.stack.back().done()) run.stack.pop_back();
  }
  run.stepping = false;
  if (run.stack.empty()) Guarded([&] { run.root->await_resume(); });
  if (run.stack.empty() || run.ended) Stop(run);
}

}  // namespace zg
