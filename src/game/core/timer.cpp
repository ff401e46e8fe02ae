/*
 * Keeps delayed actions and countdowns moving on a tick that the timer manager calls. A timer is
 * built idle by a register function, handed over by Run, and then advanced through Tick into its
 * subclass's Update. Changes of the time from outside go through UpdateTime instead, which reports
 * the new value at once. The manager holds the strong reference, while a TimerHandle holds a weak
 * one and goes quiet as soon as the timer is done.
 */
#include "game/core/timer.h"

#include <algorithm>
#include <cmath>

#include "game/core/timer_manager.h"

namespace zg {
namespace {

constexpr int kTicksPerSecond = 10;
// Absorbs the rounding error of many ticks, and of a duration that was a float.
constexpr double kAlmostZero = 0.00001;

}  // namespace

// The members are initialised in the order of their declaration, so hasOwner_ compares the owner
// before owner_ moves it away. Keep hasOwner_ declared first.
TimerBase::TimerBase(double duration, bool wholeSeconds, std::function<void()> onCompleted, Owner owner)
    : duration_(duration),
      remaining_(duration),
      wholeSeconds_(wholeSeconds),
      onCompleted_(std::move(onCompleted)),
      hasOwner_(owner != Owner()),
      owner_(std::move(owner)) {}

std::shared_ptr<TimerTrigger> TimerBase::RegisterTimerTrigger(double duration, std::function<void()> onCompleted,
                                                              double /*interval*/, Owner owner) {
  // The constructor is protected, so std::make_shared could not reach it.
  return std::shared_ptr<TimerTrigger>(new TimerTrigger(duration, false, std::move(onCompleted), std::move(owner)));
}

std::shared_ptr<Countdown> TimerBase::RegisterCountdown(int duration, TimeType timeType, Label timeText,
                                                        std::function<void()> onCompleted, int interval, Owner owner) {
  // The typed empty callback picks the other overload; the label is set afterwards, before anyone
  // can run the timer.
  std::shared_ptr<Countdown> timer =
      RegisterCountdown(duration, timeType, CountdownUpdate(), std::move(onCompleted), interval, std::move(owner));
  timer->timeText_ = std::move(timeText);
  return timer;
}

std::shared_ptr<Countdown> TimerBase::RegisterCountdown(int duration, TimeType timeType, CountdownUpdate onUpdate,
                                                        std::function<void()> onCompleted, int interval, Owner owner) {
  std::shared_ptr<Countdown> timer(new Countdown(duration, true, std::move(onCompleted), std::move(owner)));
  timer->timeType_ = timeType;
  timer->onUpdate_ = std::move(onUpdate);
  timer->interval_ = interval;
  return timer;
}

// Needs a timer that a shared_ptr already owns; shared_from_this throws otherwise.
TimerHandle TimerBase::Run() { return TimerManager::Instance().AddTimer(shared_from_this()); }

void TimerBase::Tick() {
  if (!IsDone() && !paused_) Update();
}

void TimerBase::Complete() {
  if (IsDone()) return;  // The update callback may have cancelled the timer or ended its owner.
  // Set before the action runs, so that a handle used inside the action finds the timer done and
  // does nothing.
  completed_ = true;
  if (onCompleted_) onCompleted_();
}

// Cuts towards zero: 2.9 becomes 2 and -2.9 becomes -2.
double TimerBase::InMode(double seconds) const { return wholeSeconds_ ? std::trunc(seconds) : seconds; }

void TimerBase::AddTime(double seconds) {
  if (IsDone()) return;
  duration_ += InMode(seconds);
  remaining_ += InMode(seconds);
  UpdateTime();
}

void TimerBase::SubTimer(double seconds) {
  if (IsDone()) return;
  // A countdown with 5 seconds left and 7.8 taken off loses 7 and stops at 0, and UpdateTime then
  // completes it at once.
  remaining_ = std::max(0.0, remaining_ - InMode(seconds));
  UpdateTime();
}

std::shared_ptr<TimerBase> TimerHandle::Running() const {
  // The locked pointer also keeps the timer alive for the length of the caller's call.
  auto timer = timer_.lock();
  return timer && !timer->IsDone() ? timer : nullptr;
}

void TimerHandle::Cancel() const {
  if (const auto timer = Running()) timer->Cancel();
}

void TimerHandle::Pause() const {
  if (const auto timer = Running()) timer->Pause();
}

void TimerHandle::Resume() const {
  if (const auto timer = Running()) timer->Resume();
}

void TimerHandle::AddTime(double seconds) const {
  if (const auto timer = Running()) timer->AddTime(seconds);
}

void TimerHandle::SubTimer(double seconds) const {
  if (const auto timer = Running()) timer->SubTimer(seconds);
}

TimerHandle TimerTrigger::Run(double seconds, std::function<void()> onCompleted, Owner owner,
                              std::function<void(float)> onUpdate) {
  const std::shared_ptr<TimerTrigger> timer =
      RegisterTimerTrigger(seconds, std::move(onCompleted), kTick, std::move(owner));
  timer->onUpdate_ = std::move(onUpdate);
  return timer->Run();
}

void TimerTrigger::Update() {
  remaining_ -= kTick;
  if (onUpdate_) onUpdate_(static_cast<float>(remaining_));
  // Ten steps down from 1.0 leave about 1.4e-16 and not 0; without the tolerance the action would
  // come a tick late. A time between ticks rounds up: 0.25 ends on the third.
  if (remaining_ <= kAlmostZero) Complete();
}

void TimerTrigger::UpdateTime() {
  if (onUpdate_) onUpdate_(static_cast<float>(remaining_));
  // Only marks the end: a trigger brought to 0 from outside is dropped without running its action,
  // unlike a countdown.
  if (remaining_ <= 0) MarkCompleted();
}

TimerHandle Countdown::Run(int seconds, TimeType timeType, OnUpdate onUpdate, std::function<void()> onCompleted,
                           Owner owner, int interval) {
  return RegisterCountdown(seconds, timeType, std::move(onUpdate), std::move(onCompleted), interval, std::move(owner))
      ->Run();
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
  // Nothing is handed out at the start. With an interval of 1 the first text comes on the tenth
  // tick, already one second down.
  if (++passedTicks_ < interval_ * kTicksPerSecond) return;
  passedTicks_ -= interval_ * kTicksPerSecond;
  remaining_ = std::max(0.0, remaining_ - interval_);  // a step that does not divide the time shows 0, not below
  UpdateTime();
}

void Countdown::UpdateTime() {
  // The cast loses nothing, since the duration, the interval and every change from outside are
  // whole seconds here.
  const int seconds = static_cast<int>(remaining_);
  const QString text = Text(seconds, timeType_);
  timeText_.SetText(text);
  if (onUpdate_) onUpdate_(seconds, text);
  // Comes after the text, so that the final 0 is shown before the completion runs.
  if (seconds <= 0) Complete();
}

}  // namespace zg
