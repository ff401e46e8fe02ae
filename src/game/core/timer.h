#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "engine/base/lifetime.h"

namespace zg {

/// A delayed action on the shared tick of game time. It ends silently when its owner does.
class TimerBase {
 public:
  static constexpr double kTick = 0.1;

  TimerBase(const TimerBase&) = delete;
  TimerBase& operator=(const TimerBase&) = delete;
  virtual ~TimerBase() = default;

  [[nodiscard]] bool IsDone() const { return ended_ || !owner_.IsAlive(); }
  void Tick();

 protected:
  TimerBase(double duration, std::function<void()> onCompleted, Owner owner)
      : remaining_(duration), onCompleted_(std::move(onCompleted)), owner_(std::move(owner)) {}

  /// One tick.
  virtual void Update() = 0;
  /// After the remaining time was changed from outside.
  virtual void UpdateTime() = 0;

  void End() { ended_ = true; }
  void Complete();

  double remaining_;

 private:
  friend class TimerHandle;
  std::function<void()> onCompleted_;
  Owner owner_;
  bool paused_ = false;
  bool ended_ = false;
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
  void SubTimer(double seconds) const { AddTime(-seconds); }

 private:
  [[nodiscard]] std::shared_ptr<TimerBase> Running() const;
  std::weak_ptr<TimerBase> timer_;
};

/// Runs an action once, on the first tick at which its time is up.
class TimerTrigger final : public TimerBase {
 public:
  /// `onUpdate` gets the remaining seconds on every tick. For a timer of nobody's, pass `Owner::Scene()`.
  static TimerHandle Run(double seconds, std::function<void()> onCompleted, Owner owner,
                         std::function<void(float)> onUpdate = {});

 private:
  using TimerBase::TimerBase;
  void Update() override;
  void UpdateTime() override;

  std::function<void(float)> onUpdate_;
};

enum class TimeType { hhmmss, mmss, ss };

/// Counts whole seconds down and hands out their text.
class Countdown final : public TimerBase {
 public:
  using OnUpdate = std::function<void(int seconds, const QString& text)>;

  static TimerHandle Run(int seconds, TimeType timeType, OnUpdate onUpdate, std::function<void()> onCompleted,
                         Owner owner, int interval = 1);
  static QString Text(int seconds, TimeType timeType);

 private:
  using TimerBase::TimerBase;
  void Update() override;
  void UpdateTime() override;

  TimeType timeType_ = TimeType::hhmmss;
  OnUpdate onUpdate_;
  int interval_ = 1;
  int passedTicks_ = 0;
};

}  // namespace zg
