#pragma once

#include "game/analytics/segments/base_type.h"

namespace zg {

/// The lowest segment, which only a purchase ends.
class UserfreeState final : public BaseType {
 public:
  [[nodiscard]] FSMState GetCurrentFsmState() const override { return FSMState::Userfree; }
  [[nodiscard]] PlayerTag GetUserType() const override { return PlayerTag::user_free; }

  void Enter() override;
  void Trigger() override;
};

}  // namespace zg
