#pragma once

#include "game/analytics/segments/base_type.h"

namespace zg {

/// The segment of those who have paid. Its tag is the band of all that they have spent.
class UserPayState final : public BaseType {
 public:
  [[nodiscard]] FSMState GetCurrentFsmState() const override { return FSMState::UserPay; }
  [[nodiscard]] PlayerTag GetUserType() const override { return currentTag_; }

  void Enter() override;
  void Load() override;
  void Trigger() override;

 private:
  void SetBand(PlayerTag band);

  PlayerTag currentTag_ = PlayerTag::user_pay;
};

}  // namespace zg
