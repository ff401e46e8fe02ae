#pragma once

#include <QDateTime>

#include "game/analytics/segments/base_type.h"

namespace zg {

/// Those who came from a campaign. Without a purchase they fall to `user_free` after a number of levels or days.
class CampaignState final : public BaseType {
 public:
  static constexpr auto kLevelKey = "CampaignStateLevel";
  static constexpr auto kInstallDayKey = "CampaignStateInstallDay";

  [[nodiscard]] PlayerTag GetUserType() const override { return PlayerTag::campaign; }

  void Enter() override;
  void Load() override;
  void Trigger() override;

 private:
  QDateTime installTime;
};

/// Those whom a campaign marked as likely buyers. Without a purchase they fall to `campaign` after a number of levels
/// or days.
class HighiapState final : public BaseType {
 public:
  static constexpr auto kLevelKey = "HighiapStateLevel";
  static constexpr auto kInstallDayKey = "HighiapStateInstallDay";

  [[nodiscard]] PlayerTag GetUserType() const override { return PlayerTag::highiap; }

  void Enter() override;
  void Load() override;
  void Trigger() override;

 private:
  QDateTime installTime;
};

}  // namespace zg
