#include "game/core/timer_manager.h"

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"

namespace zg {

TimerManager::TimerManager() { StartTask(this, RunFrames()); }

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
    Guarded([timer = timers_[i]] { timer->Tick(); });
  }
  std::erase_if(timers_, [](const auto& timer) { return timer->IsDone(); });
}

}  // namespace zg
