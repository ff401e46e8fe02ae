#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/player/prop_from.h"
#include "game/events/wheel/wheel_pool_item.h"
#include "game/ui/page_base.h"

namespace zg {

class UILevelButton;

class AnimatedSlider;
class UICountDown;
class UIProgressRewards;
class UIProgressRewardsBox;
class UIProp;
class UIFlyObject;

/// One slot of the wheel.
class UIWheelPropItem : public Component {
  Q_OBJECT
  ZG_SETTING(int, index, 0)
  ZG_PART(Ref<UIProp>, prop)
  ZG_PART(Node, chipCompleteRoot)

 public:
  void SetData(const PropLocalData& prize);
  [[nodiscard]] bool IsMatch(const std::optional<WheelPoolItem>& prize) const;
  [[nodiscard]] int PropID() const { return mPropData.Id; }
  [[nodiscard]] int Index() const { return index; }
  [[nodiscard]] const PropLocalData& Data() const { return mPropData; }

 private:
  PropLocalData mPropData{0, 0};
};

/// The chips of the event's avatar item; a completed item flies to the avatar and is worn.
class UIWheelChipProgress : public Component {
  Q_OBJECT
  ZG_PART(Ref<AnimatedSlider>, slider)
  ZG_PART(Node, headFrameRoot)
  ZG_PART(Image, headFrameIcon)
  ZG_PART(Node, headIconRoot)
  ZG_PART(Image, headIcon)
  ZG_PART(Node, completeRoot)
  ZG_OPTIONAL_PART(Node, animator)   ///< Its trigger "Play" greets new chips.
  ZG_OPTIONAL_PART(Node, flyObject)  ///< A Prototype of the flying item, with a UIFlyObject.
  ZG_SETTING(float, scaleUpTime, 1.3F)
  ZG_SETTING(float, scaleDownTime, 0.7F)

 public:
  void Init();
  Task TryAddProgress();
  /// The completed item flies to the avatar, over whatever page comes next, and is worn when it arrives.
  void AutoWear(PropFrom propFrom);
  [[nodiscard]] bool Completed() const { return completed_; }
  [[nodiscard]] bool NeedAutoWear() const { return needAutoWear_; }

 private:
  [[nodiscard]] int CollectedChips() const;
  /// Owned by the flying copy: this page may be gone before the copy arrives.
  static Task FlyToAvatar(Node copy, UIFlyObject* fly, float upSeconds, float downSeconds, std::function<void()> wear);

  bool completed_ = false;
  bool needAutoWear_ = false;
  int mIntactPropID = 0;
};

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

/// The page "UIWheelBegin": the event's introduction.
class UIWheelBegin : public PageBase {
  Q_OBJECT
  ZG_PART(Label, tipsText)
  ZG_PART(Ref<UICountDown>, remainTimeCountdown)
  ZG_PART(Button, playButton)
  ZG_PART(Node, headFrameRoot)
  ZG_PART(Image, headFrameIcon)
  ZG_PART(Node, headIconRoot)
  ZG_PART(Image, headIcon)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
};

/// The page "UIWheelBuy": after the event, the chips the item still misses, for coins.
class UIWheelBuy : public PageBase {
  Q_OBJECT
  ZG_PART(Label, priceText)
  ZG_PART(Label, countText)
  ZG_PART(Node, headFrameRoot)
  ZG_PART(Image, headFrameIcon)
  ZG_PART(Node, headIconRoot)
  ZG_PART(Image, headIcon)
  ZG_PART(Button, buyButton)
  ZG_PART(Button, cancelButton)
  ZG_PART(Button, crossButton)  ///< The dialog's close button, which declines the offer as Cancel does.

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnBuy();
  Task CloseAfterReward();
  void Dismiss();

  int mBuyChipID = 0;
  int mBuyCount = 0;
  int mCost = 0;
  bool bought_ = false;
};

/// The wheel's button on the home page and the level-complete panel.
class UIWheelEntry : public Component {
  Q_OBJECT
  ZG_PART(Ref<UICountDown>, remainTimeCountDown)
  ZG_PART(Node, radioIcon)
  ZG_PART(Node, redPoint)
  ZG_PART(Label, freeCount)
  ZG_PART(Image, levelStepImage)
  ZG_PART(Button, button)

 public:
  void Refresh(std::function<void()> onCountDownFinish = {});

 protected:
  void OnCreate() override;

 private:
  void OnclickWheelButton();
  void DoAdRadio();

  ScopeGuard videoListener_;
};

}  // namespace zg
