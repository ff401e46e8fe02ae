#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/events/wheel/ui_wheel_chip_progress.h"
#include "game/events/wheel/ui_wheel_prop_item.h"
#include "game/events/wheel/wheel_pool_item.h"
#include "game/ui/page_base.h"

namespace zg {

class UILevelButton;

class UICountDown;
class UIProgressRewards;
class UIProgressRewardsBox;

/// The page "UIWheel": spin for free or for coins, with the reward track and the chip progress.
class UIWheel : public PageBase {
  Q_OBJECT
  ZG_PART(Label, tipsText)
  ZG_PART(Node, wheel)
  ZG_PARTS(Ref<UIWheelPropItem>, wheelItems)
  ZG_PART(Ref<UICountDown>, remainTimeCountdown)
  ZG_PART(Ref<UIWheelChipProgress>, chipProgress)
  ZG_PART(Ref<UIProgressRewards>, rewardsProgress)
  ZG_PART(Button, freeButton)
  ZG_PART(Button, coinButton)
  ZG_PART(Node, freeButtonHighlight)
  ZG_PART(Label, freeButtonText)
  ZG_PART(Ref<zg::UILevelButton>, levelButton)
  ZG_PART(Label, levelAheadText)
  ZG_PART(Node, coinButtonHighlight)
  ZG_PART(Label, coinCostText)
  ZG_PART(Node, spinEffect)
  ZG_OPTIONAL_PART(Button, frameShopButton)

 public:
  static constexpr int SPIN_CIRCLE_COUNT = 10;
  static constexpr double SPIN_TIME = 5.0;
  static constexpr double SPIN_FINISH_SOUND_TIME = 1.0;
  static constexpr double SPIN_SOUND_INTERVAL_TIME = 0.14;

  /// The slot under the pointer at a wheel angle in degrees.
  static int GetCurrentIndex(float angle);
  /// A box's rewards, where chips beyond those the item still misses become free spins.
  static std::vector<PropLocalData> BoxRewards(const std::vector<PropLocalData>& rewards);

  [[nodiscard]] bool Spinning() const { return spinning_; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void SetFreeButtonText();
  void OnclickFreeButton();
  void OnclickCoinButton();
  void OnClaimRewardBox(UIProgressRewardsBox& box);
  UIWheelPropItem* GetUIWheelItem(const std::optional<WheelPoolItem>& prize);
  Task SpinTask(bool isFree, bool isRespin);
  Task PlaySpinRotateAnimation(int slotIndex);
  Task PlaySpinRotateSound();

  bool spinning_ = false;
};

}  // namespace zg
