#include "game/core/timer_manager.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(TimerManager)

void TimerManager::OnCreate() {
  SceneSingleton::OnCreate();
  timers_.reserve(5);
  removeTimers_.reserve(1);
  StartTask(RunFrames());
}

TimerHandle TimerManager::AddTimer(std::shared_ptr<TimerBase> timer) {
  return TimerHandle(timers_.emplace_back(std::move(timer)));
}

Task TimerManager::RunFrames() {
  for (;;) {
    co_await NextFrame();
    if (timers_.empty()) continue;
    time_ += Time::Delta();
    if (time_ < TimerBase::kTick) continue;
    time_ -= TimerBase::kTick;
    Tick();
  }
}

void TimerManager::Tick() {
  // By index: a timer that an action starts gets its first tick in this same walk.
  for (std::size_t i = 0; i < timers_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const std::shared_ptr<TimerBase> timer = timers_[i];
    if (!timer) continue;
    Guarded([&timer] { timer->Tick(); });  // One broken action does not hold up the others.
    if (timer->IsDone()) removeTimers_.push_back(timer);
  }
  // After the walk, so that the walk never shifts the list. A timer run twice is found done twice.
  for (const std::shared_ptr<TimerBase>& done : removeTimers_) {
    if (const auto first = std::ranges::find(timers_, done); first != timers_.end()) timers_.erase(first);
  }
  removeTimers_.clear();
}

}  // namespace zg
