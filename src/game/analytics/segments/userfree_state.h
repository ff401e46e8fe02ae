#pragma once

#include "game/analytics/segments/base_type.h"

namespace zg {

/// The lowest segment, which only a purchase ends.
class UserfreeState final : public BaseType {
 public:
  [[nodiscard]] PlayerTag GetUserType() const override { return PlayerTag::user_free; }

  void Enter() override;
  void Load() override { currentFsmState = FSMState::Userfree; }
  void Trigger() override;
};

}  // namespace zg
