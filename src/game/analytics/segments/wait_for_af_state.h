#pragma once

#include <QString>

#include "engine/base/lifetime.h"
#include "game/analytics/segments/base_type.h"
#include "game/core/timer.h"

namespace zg {

/// A new install waits, 30 seconds at most, for its attribution, and meanwhile counts as `campaign`.
class WaitForAFState final : public BaseType, public Mortal {
 public:
  /// Preference key: the segment first given to the player.
  static constexpr auto kFirstTagKey = "FirstPlayerTag";
  static constexpr double kLongestWait = 30;

  [[nodiscard]] PlayerTag GetUserType() const override { return PlayerTag::campaign; }

  void Enter() override;
  /// After a restart only the time-out is left to end the wait: the attribution event is not heard again.
  void Load() override;
  void Trigger() override;
  void Leave() override;

 private:
  void OnAfCallBack(const QString& conversionData);
  void OnTimeOut();

  bool afback = false;  ///< The attribution reply has been handled.
  TimerHandle timer1;   ///< The wait of a new install.
  TimerHandle timer2;   ///< The wait after a restart.
};

}  // namespace zg
