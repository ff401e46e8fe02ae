#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

class AnimatedSlider;
class RewardList;
class UICountDown;

enum class ChestType { None = 0, Gift = 1, Chest = 2, Single = 3 };

/// The treasure chest on the home page, the level-complete panel and the description page: the bar of the stage being
/// filled, its prize, its rewards on a tap and the time left of a timed chest. After a level it animates the gain and
/// shows every stage that the level completed; the manager has paid them already.
class UIPersonalTreasureChest : public Component {
  Q_OBJECT
  ZG_PART(Ref<UICountDown>, remainTimeCountDown)
  ZG_OPTIONAL_PART(Button, showDescriptonBtn)
  ZG_PART(Button, giftBtn)
  ZG_PART(Button, chestBox)
  ZG_PART(Ref<RewardList>, rewardRoot)
  ZG_PART(Node, rewardTips)
  ZG_PART(Ref<AnimatedSlider>, progress)
  ZG_PART(Button, closeButton)
  ZG_PART(Node, timeParentGo)
  ZG_PART(Node, symbolIcon)
  ZG_PART(Node, personalChestFlyPrefab)  ///< A Prototype.
  ZG_PART(Label, addAmount)
  ZG_PART(Node, singleReward)
  ZG_PART(Label, singleRewardNum)
  ZG_SETTING(bool, inDescription, false)         ///< Inside the description page: no countdown, no description button.
  ZG_SETTING(QString, symbolDefault, QString())  ///< The symbol of a chest whose mission has no parameter.
  ZG_SETTING(QString, symbolSEA, QString())      ///< The symbol of a chest whose mission has one.

 public:
  /// The type of a stage by its icon name: "-1" a single reward, a name with "Chest" a chest, else a gift.
  static ChestType TypeOf(const QString& icon);
  /// The minutes of the time-limited prop as hours and minutes.
  static QString TimeText(int minutes);

  /// True when a new chest started.
  bool Refresh(bool needRefreshConfig, bool isFromGameSucceed);
  /// The symbols of a level's gain fly from `bornPos` to the chest; from 3 to 10 of them.
  Task FlyPersonalTreasureChestSymbol(Vec2 bornPos, int num);
  /// The gain of the last level, stage by stage, with the reward page of every stage it completed.
  Task AddMissionAmount();

  [[nodiscard]] ChestType CurrentChestType() const { return currentChestType; }
  [[nodiscard]] bool IsShowingChestReward() const { return isShowingChestReward; }
  [[nodiscard]] static int FlightCount(int num) { return std::clamp(num, 3, 10); }
  /// The symbol of the current chest, on the widget and on each flying symbol.
  [[nodiscard]] QString Symbol() const;

 protected:
  void OnCreate() override;
  void OnDisable() override { isInit = false; }

 private:
  void BindButtons();
  void ToggleRewards();
  void ShowPrize(int progressId);
  void FillRewards(int progressId);
  Task ShowGain();
  [[nodiscard]] Node PrizeNode() const;

  bool isShowRewards = false;
  bool isInit = false;
  bool isShowingChestReward = false;
  ChestType currentChestType = ChestType::None;
};

/// The page "UIPersonalTreasureChestDescription": what a new chest asks for, and a button that plays on.
class UIPersonalTreasureChestDescription : public PageBase {
  Q_OBJECT
  ZG_PART(Button, startBtb)
  ZG_PART(Label, descriptionText)
  ZG_PART(Ref<UIPersonalTreasureChest>, chest)
  ZG_PART(Ref<UICountDown>, remainTimeCountDown)
  ZG_PART(Node, timeGo)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
};

}  // namespace zg
