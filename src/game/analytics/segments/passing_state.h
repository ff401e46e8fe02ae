#pragma once

#include "game/analytics/player_tag_on_line_data.h"
#include "game/analytics/segments/base_type.h"

namespace zg {

/// A segment that a player who does not pay leaves for the next lower one, after a number of levels or days.
class PassingState final : public BaseType {
 public:
  struct Segment {
    FSMState state;
    PlayerTag tag;
    PlayerTag fallsTo;
    PlayerTagOnLineData::Stay (PlayerTagOnLineData::*stay)() const;
    // The preferences that say when it was entered.
    const char* levelKey;
    const char* installDayKey;
  };

  static constexpr Segment kCampaignState{FSMState::Campaign,   PlayerTag::campaign,
                                          PlayerTag::user_free, &PlayerTagOnLineData::GetCampaignToFreeConfig,
                                          "CampaignStateLevel", "CampaignStateInstallDay"};
  static constexpr Segment kHighiapState{FSMState::Highiap,   PlayerTag::highiap,
                                         PlayerTag::campaign, &PlayerTagOnLineData::GetHighiapToCampaighConfig,
                                         "HighiapStateLevel", "HighiapStateInstallDay"};

  explicit PassingState(const Segment& segment) : segment_(segment) {}

  [[nodiscard]] FSMState GetCurrentFsmState() const override { return segment_.state; }
  [[nodiscard]] PlayerTag GetUserType() const override { return segment_.tag; }

  void Enter() override;
  void Trigger() override;

 private:
  Segment segment_;
};

}  // namespace zg
