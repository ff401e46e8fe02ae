#pragma once

#include "game/analytics/segments/base_type.h"

namespace zg {

/// A new install waits for its attribution, and meanwhile counts as `campaign`.
class WaitForAFState final : public BaseType {
 public:
  /// Preference key: the segment that the first attribution gave.
  static constexpr auto kFirstTagKey = "FirstPlayerTag";

  [[nodiscard]] FSMState GetCurrentFsmState() const override { return FSMState::WaitForAF; }
  [[nodiscard]] PlayerTag GetUserType() const override { return PlayerTag::campaign; }

  void Enter() override;
  /// After a restart only the time-out is left to end the wait.
  void Load() override { StartTimeout(); }
  void Trigger() override;

 private:
  void StartTimeout();
};

}  // namespace zg
