#include "game/core/timer.h"

#include <algorithm>

#include "game/core/timer_manager.h"

namespace zg {
namespace {

constexpr int kTicksPerSecond = 10;
// Absorbs the rounding error of many ticks, and of a duration that was a float.
constexpr double kAlmostZero = 0.00001;

}  // namespace

void TimerBase::Tick() {
  if (!IsDone() && !paused_) Update();
}

void TimerBase::Complete() {
  if (IsDone()) return;  // The update callback may have cancelled the timer or destroyed its owner.
  End();
  if (onCompleted_) onCompleted_();
}

std::shared_ptr<TimerBase> TimerHandle::Running() const {
  auto timer = timer_.lock();
  return timer && !timer->IsDone() ? timer : nullptr;
}

void TimerHandle::Cancel() const {
  if (const auto timer = Running()) timer->End();
}

void TimerHandle::Pause() const {
  if (const auto timer = Running()) timer->paused_ = true;
}

void TimerHandle::Resume() const {
  if (const auto timer = Running()) timer->paused_ = false;
}

void TimerHandle::AddTime(double seconds) const {
  if (const auto timer = Running()) {
    timer->remaining_ = std::max(0.0, timer->remaining_ + seconds);
    timer->UpdateTime();
  }
}

TimerHandle TimerTrigger::Run(double seconds, std::function<void()> onCompleted, Owner owner,
                              std::function<void(float)> onUpdate) {
  std::shared_ptr<TimerTrigger> timer(new TimerTrigger(seconds, std::move(onCompleted), std::move(owner)));
  timer->onUpdate_ = std::move(onUpdate);
  return TimerManager::Instance().AddTimer(std::move(timer));
}

void TimerTrigger::Update() {
  remaining_ -= kTick;
  if (onUpdate_) onUpdate_(static_cast<float>(remaining_));
  if (remaining_ <= kAlmostZero) Complete();
}

void TimerTrigger::UpdateTime() {
  if (onUpdate_) onUpdate_(static_cast<float>(remaining_));
  if (remaining_ <= 0) End();
}

TimerHandle Countdown::Run(int seconds, TimeType timeType, OnUpdate onUpdate, std::function<void()> onCompleted,
                           Owner owner, int interval) {
  std::shared_ptr<Countdown> timer(new Countdown(seconds, std::move(onCompleted), std::move(owner)));
  timer->timeType_ = timeType;
  timer->onUpdate_ = std::move(onUpdate);
  timer->interval_ = interval;
  return TimerManager::Instance().AddTimer(std::move(timer));
}

QString Countdown::Text(int seconds, TimeType timeType) {
  switch (timeType) {
    case TimeType::hhmmss:
      return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    case TimeType::mmss:
      return QString::asprintf("%02d:%02d", seconds % 3600 / 60, seconds % 60);
    case TimeType::ss:
      return QString::asprintf("%02d", seconds);
  }
  return {};
}

void Countdown::Update() {
  if (++passedTicks_ < interval_ * kTicksPerSecond) return;
  passedTicks_ = 0;
  remaining_ = std::max(0.0, remaining_ - interval_);
  UpdateTime();
}

void Countdown::UpdateTime() {
  const int seconds = static_cast<int>(remaining_);
  if (onUpdate_) onUpdate_(seconds, Text(seconds, timeType_));
  if (seconds <= 0) Complete();
}

}  // namespace zg
