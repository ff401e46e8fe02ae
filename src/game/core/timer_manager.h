#pragma once

#include <memory>
#include <vector>

#include "engine/base/task.h"
#include "game/core/scene_singleton.h"
#include "game/core/timer.h"

namespace zg {

/// Advances every timer by one tick for each 0.1 seconds of game time, and by one tick a frame at most. It lives in
/// the scene: when the game goes, its pending timers go with it, and none completes.
class TimerManager : public SceneSingleton<TimerManager> {
  Q_OBJECT

 public:
  TimerHandle AddTimer(std::shared_ptr<TimerBase> timer);

 private:
  void OnCreate() override;
  Task RunFrames();
  void Tick();

  std::vector<std::shared_ptr<TimerBase>> timers_;        ///< In the order in which they were started.
  std::vector<std::shared_ptr<TimerBase>> removeTimers_;  ///< Found done during the tick.
  double time_ = 0;                                       ///< Gathered towards the next tick.
};

}  // namespace zg
