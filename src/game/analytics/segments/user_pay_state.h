#pragma once

#include "game/analytics/segments/base_type.h"

namespace zg {

/// The segment of those who have paid. Its tag is the band of all that they have spent.
class UserPayState final : public BaseType {
 public:
  static constexpr auto kBandKey = "FSMUserPayTag";

  [[nodiscard]] PlayerTag GetUserType() const override { return currentTag; }

  void Enter() override;
  void Load() override;
  void Trigger() override;

 private:
  PlayerTag currentTag = PlayerTag::user_pay;
};

}  // namespace zg
