#pragma once

#include <QString>
#include <any>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/level/complete/game_succeed_param.h"

namespace zg {

class AnimatedSlider;
class ButtonPopUpAnimation;
class PageBase;
class UICountDown;
class UIFlyObject;
class UIHead;
class UILevelButton;
class UILevelText;

/// The level-complete panel of the level page: it shows what a finished level brought, one piece after the other,
/// hands out the rewards through the reward page and leads on to the next level. It credits nothing itself.
class UiGameSucceed : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Ref<zg::UILevelText>, levelText)
  ZG_OPTIONAL_PART(Label, themeText)
  ZG_OPTIONAL_PART(Node, soloRewards)
  ZG_OPTIONAL_PART(Ref<zg::AnimatedSlider>, levelGiftSlider)  ///< Its row is its grandparent.
  ZG_OPTIONAL_PART(Ref<zg::AnimatedSlider>, themeSlider)
  ZG_OPTIONAL_PART(Node, themeSliderText)
  ZG_OPTIONAL_PART(Particles, themeEffect)
  ZG_OPTIONAL_PART(Image, themeIcon)
  ZG_OPTIONAL_PART(Node, giftAnim)       ///< Animator, trigger "Collect".
  ZG_OPTIONAL_PART(Node, giftThemeAnim)  ///< Animator, triggers "Collected", "Reset" and "Collect".
  ZG_OPTIONAL_PART(Ref<zg::UICountDown>, timeLimitProp)
  ZG_OPTIONAL_PART(Node, timeLimitPropAnimator)  ///< Animator, trigger "Show".
  ZG_OPTIONAL_PART(Ref<zg::UILevelButton>, levelButton)
  ZG_OPTIONAL_PART(Button, levelButtonTouch)  ///< Animator, trigger "Pressed".
  ZG_OPTIONAL_PART(Node, levelButtonEffect)
  ZG_OPTIONAL_PART(Node, achivimentRoot)  ///< Animator, triggers "Loop" and "End".
  ZG_OPTIONAL_PART(Node, wheelEntry)
  ZG_OPTIONAL_PART(Node, champEntry)
  ZG_OPTIONAL_PART(Node, personalTreasureChest)
  ZG_OPTIONAL_PART(Button, rankListButton)
  ZG_OPTIONAL_PART(Button, themeButton)
  ZG_OPTIONAL_PART(Button, infoButton)
  ZG_OPTIONAL_PART(Ref<zg::ButtonPopUpAnimation>, infoBtnPopUpAnimation)
  ZG_OPTIONAL_PART(Ref<zg::ButtonPopUpAnimation>, themeBtnPopUpAnimation)
  ZG_OPTIONAL_PART(Node, beeIcon)
  ZG_OPTIONAL_PART(Image, crownRoot)
  ZG_OPTIONAL_PART(Node, flyCrownObject)  ///< A Prototype of the flying crown, with a UIFlyObject.
  ZG_OPTIONAL_PART(Ref<zg::UIHead>, uIHead)
  ZG_SETTING(float, durTime, 1)
  ZG_SETTING(float, crownEnlargeScale, 2)
  ZG_SETTING(float, crownEnlargeTime, 0.3F)
  ZG_SETTING(float, crownShowTimeAfterEnlarge, 1)
  ZG_SETTING(float, crownShrinkScale, 0.6F)
  ZG_SETTING(float, crownShrinkTime, 0.5F)
  ZG_SETTING(bool, bTestFlyMedal, false)  ///< The next-level button only flies medals. Never in a release.

 public:
  /// The texts of the notice that the rank lists need a newer version.
  static constexpr int kRankListTooOldText = 70331;
  static constexpr int kToTheStoreText = 70332;
  /// The panel's node in the level page.
  static constexpr auto kNodeName = "UIGameSucceed";
  static constexpr auto Effect_Slider_Path = "Effect/UI_Gife_effect";
  static constexpr auto Effect_Medal_Root = "Effect_Medal_Root";
  static constexpr auto Daily_Finish_Anim_Path = "UI/DailyLevel/DailyFinishAnim";
  static constexpr double WaitForDailyIconShow = 0.3;
  static constexpr double WaitForDailyStarAppear = 2.0;
  static constexpr double WaitForOpenDailyCalendar = 0.8;
  static constexpr double OPEN_ANIM_TIME = 1.0;
  static constexpr double SLIDERS_INTERVAL = 0.25;
  static constexpr double SLIDERS_FINISH_WAIT_TIME = 0.25;
  static constexpr double GIFT_BOX_OPEN_ANIM_TIME = 1.2;
  static constexpr double THEME_UNLOCK_WAIT_TIME = 1.0;
  static constexpr Vec2 midPoint{350, -350};

  /// Right after the level has been booked: the panel shows at its starting state.
  void Init(GameSucceedParam param);
  /// The sequence. The caller holds one input lock until it ends.
  Task Open();
  /// Refreshes the entries and, after `delay` seconds, plays the buttons' attention animations.
  void UpdateState(double delay);
  void OnClickLevelButton();
  void SetLevelSliderActive(bool active) const;
  void RefreshThemeSliderText(bool hide) const;

  [[nodiscard]] const std::optional<GameSucceedParam>& Param() const { return mParam; }
  /// The sequence runs.
  [[nodiscard]] bool IsShowing() const { return showing_; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  // The sequence
  Task IncreaseThemeSlider();
  Task IncreaseLevelGiftSlider();
  void ShowLevelButton();
  Task DrawEyeToLevelButton();
  Task DailyFinish();
  Task PlayDailyFinishSound();
  /// Opens the page and waits until it or another reward page has closed, with the caller's lock lifted meanwhile.
  Task ShowRewardPage(QString pageName, std::any param = {});
  void FinishSequence() const;

  // Flights and the pieces beside the sequence
  Task SetAchivimentState();
  void PlayTourStarFlyAnim();
  void FlyTour(const QString& effectName);
  Task FlyCrown();
  Task ShowTimeLimitAndBeeProp();
  void ShowPerosonalTreasureChest() const;
  Task CheckPersonalTreasureChest() const;
  void RefreshButtonAni(double delay);
  void TestFlyMedal();
  Task FlyMedal(float secondsEach);
  Node MedalTarget() const;

  void OnClickThemeButton();
  void OnClickInfoBtn();
  void OnClickRankListButton();

  Node leagueBtn_Scale;  ///< The tournament entry, which the stars bump.
  std::optional<GameSucceedParam> mParam;
  /// The rows that keep the level's rewards in the player's database from the booking until their page credits them.
  int themeRewardPending_ = 0;
  int levelRewardPending_ = 0;
  bool showing_ = false;
  int flyIndex = 0;
  bool mIsShowingReward = false;
};

}  // namespace zg
