#pragma once

#include <optional>
#include <vector>

#include "game/data/config/daily_tables.h"
#include "game/data/player/prop_local_data.h"
#include "game/ui/page_base.h"
#include "game/ui/reward/game_reward_param.h"

namespace zg {

/// The page "UIRewardBox": the come-back gift, in a box that the player opens.
class UIRewardBox : public PageBase {
  Q_OBJECT
  ZG_PART(Node, box)  ///< Its bool "Open" plays the opening, the clip "DailyRewardBOXGift".
  ZG_PART(Button, openButton)

 public:
  /// The length of the box's opening clip; 0 when the box has none.
  [[nodiscard]] float GetAnimTime() const;

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnBeginClose() override;
  Task OpenBox();
  void ClaimRewards();

  std::optional<ReturnRewardConfig> mReturnRewardConfig;
  std::vector<PropLocalData> mPropsData;
  bool claimed_ = false;
};

/// The page "UICommonGiftBox": a prepared gift, handed to the reward page when the box is closed.
class UICommonGiftBox : public PageBase {
  Q_OBJECT
  ZG_PART(Button, closeBtn)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

  std::optional<GameRewardParam> param;
};

}  // namespace zg
