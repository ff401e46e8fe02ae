#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/core/timer.h"

namespace zg {

struct UIDailyCalendarRewardData {
  int month = 0;
  int starCount = 0;
  int rewardID = 0;
  int rewardCount = 0;
  bool claimed = false;
  bool needClaim = false;
  int pendingId = 0;  ///< The reward that the claim has kept in the player's database.
};

/// One milestone on a month's bar: a prop, or the month's theme at the end.
class UIDailyCalendarReward : public Component {
  Q_OBJECT
  ZG_PART(Node, rewardRoot)
  ZG_PART(Node, rewardIcon)
  ZG_PART(Label, rewardCount)
  ZG_PART(Label, starCount)
  ZG_PART(Label, starCountLight)
  ZG_PART(Node, starLight)
  ZG_PART(Node, themeRoot)
  ZG_PART(Image, themeImage)
  ZG_PART(Node, themeCompleted)
  ZG_OPTIONAL_PART(Button, themeButton)

 public:
  void SetData(const UIDailyCalendarRewardData& reward);
  [[nodiscard]] const UIDailyCalendarRewardData& Data() const { return mData; }
  /// Shows the month's theme on the whole screen, with what earns it.
  void OnClickTheme() const;

 protected:
  void OnCreate() override;

 private:
  UIDailyCalendarRewardData mData;
  TimerHandle claimTimer_;
  TimerHandle markTimer_;
};

}  // namespace zg
