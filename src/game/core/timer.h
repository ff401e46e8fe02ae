#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "engine/base/lifetime.h"
#include "engine/widgets/widgets.h"

namespace zg {

class TimerHandle;
class TimerTrigger;
class Countdown;
enum class TimeType { hhmmss, mmss, ss };

/// A delayed action on the shared tick of game time. It ends silently when its owner does: from then on nothing of it
/// is called.
///
/// A timer is built idle (`RegisterTimerTrigger`, `RegisterCountdown`) and runs from `Run` until it is done. Run twice,
/// it is listed twice and advances twice a tick.
class TimerBase : public std::enable_shared_from_this<TimerBase> {
 public:
  static constexpr double kTick = 0.1;
  using CountdownUpdate = std::function<void(int seconds, const QString& text)>;

  TimerBase(const TimerBase&) = delete;
  TimerBase& operator=(const TimerBase&) = delete;
  virtual ~TimerBase() = default;

  /// A one-shot action after `duration` seconds. The step stays 0.1 seconds, whatever `interval` says.
  static std::shared_ptr<TimerTrigger> RegisterTimerTrigger(double duration, std::function<void()> onCompleted,
                                                            double interval, Owner owner);
  /// A countdown of whole seconds that writes its text to `timeText`, a step of `interval` seconds at a time.
  static std::shared_ptr<Countdown> RegisterCountdown(int duration, TimeType timeType, Label timeText,
                                                      std::function<void()> onCompleted, int interval, Owner owner);
  /// The same, handing the seconds and their text to `onUpdate`.
  static std::shared_ptr<Countdown> RegisterCountdown(int duration, TimeType timeType, CountdownUpdate onUpdate,
                                                      std::function<void()> onCompleted, int interval, Owner owner);

  /// Hands the timer to the shared tick.
  TimerHandle Run();

  [[nodiscard]] bool IsPaused() const { return paused_; }
  [[nodiscard]] bool IsCompleted() const { return completed_; }
  [[nodiscard]] bool IsCancelled() const { return cancelled_; }
  /// Its owner has gone.
  [[nodiscard]] bool IsAutoKilled() const { return hasOwner_ && !owner_.IsAlive(); }
  [[nodiscard]] bool IsDone() const { return completed_ || cancelled_ || IsAutoKilled(); }
  [[nodiscard]] double RemainingTime() const { return remaining_; }

  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  /// The completion never runs; the timer is dropped at the next tick.
  void Cancel() { cancelled_ = true; }
  /// Nothing once it is done. A countdown takes whole seconds only: a part of a second is cut off.
  void AddTime(double seconds);
  /// The same the other way; the remaining time stops at 0.
  void SubTimer(double seconds);

  /// One tick, unless it is done or paused.
  void Tick();

 protected:
  TimerBase(double duration, bool wholeSeconds, std::function<void()> onCompleted, Owner owner);

  /// One tick.
  virtual void Update() = 0;
  /// After the remaining time was changed from outside.
  virtual void UpdateTime() = 0;

  void MarkCompleted() { completed_ = true; }
  /// Marks it completed and runs the completion, unless an update callback has ended the timer already.
  void Complete();

  double duration_;
  double remaining_;

 private:
  [[nodiscard]] double InMode(double seconds) const;

  bool wholeSeconds_;
  std::function<void()> onCompleted_;
  bool hasOwner_;
  Owner owner_;
  bool paused_ = false;
  bool completed_ = false;
  bool cancelled_ = false;
};

/// A weak handle to a running timer. Without one, or once it is done, every call does nothing.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::weak_ptr<TimerBase> timer) : timer_(std::move(timer)) {}

  [[nodiscard]] bool IsDone() const { return !Running(); }
  void Cancel() const;
  void Pause() const;
  void Resume() const;
  void AddTime(double seconds) const;
  void SubTimer(double seconds) const;

 private:
  [[nodiscard]] std::shared_ptr<TimerBase> Running() const;
  std::weak_ptr<TimerBase> timer_;
};

/// Runs an action once, on the first tick at which its time is up.
class TimerTrigger final : public TimerBase {
 public:
  /// Builds one and runs it. `onUpdate` gets the remaining seconds on every tick. For a timer of nobody's, pass
  /// `Owner::Scene()`.
  static TimerHandle Run(double seconds, std::function<void()> onCompleted, Owner owner,
                         std::function<void(float)> onUpdate = {});
  using TimerBase::Run;

 private:
  friend class TimerBase;
  using TimerBase::TimerBase;
  void Update() override;
  void UpdateTime() override;

  std::function<void(float)> onUpdate_;
};

/// Counts whole seconds down and hands out their text.
class Countdown final : public TimerBase {
 public:
  using OnUpdate = CountdownUpdate;

  /// Builds one that hands out its text and runs it.
  static TimerHandle Run(int seconds, TimeType timeType, OnUpdate onUpdate, std::function<void()> onCompleted,
                         Owner owner, int interval = 1);
  using TimerBase::Run;
  /// 3725 seconds are "01:02:05" as hhmmss, "02:05" as mmss, "3725" as ss; 5 is "05" as ss.
  static QString Text(int seconds, TimeType timeType);

 private:
  friend class TimerBase;
  using TimerBase::TimerBase;
  void Update() override;
  void UpdateTime() override;

  TimeType timeType_ = TimeType::hhmmss;
  Label timeText_;
  OnUpdate onUpdate_;
  int interval_ = 1;
  int passedTicks_ = 0;  ///< Counted as whole ticks, so that ten of them are a second exactly.
};

}  // namespace zg
