#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

class AnimatedSlider;
class UICountDown;
class UIDailyCalendarDay;
class UIFlyObject;
class UILevelButton;
class UIMedalEntryController;
class UIPersonalTreasureChest;
class UIWheelEntry;
class ButtonPopUpAnimation;

/// The page "UIHomePage", where the game starts and every way back ends: the play button, the entries of the
/// features that the player has reached, the bees, the way to the next theme and the season crown. It refreshes at
/// every open and whenever a page over it closes, and queues the pop-ups that are due.
class UIHomePage : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, logoRoot)
  ZG_OPTIONAL_PART(Ref<zg::UILevelButton>, levelButton)
  ZG_OPTIONAL_PART(Button, playButton)
  ZG_OPTIONAL_PART(Ref<zg::UICountDown>, timeLimitProp)
  ZG_OPTIONAL_PART(Button, fbButton)
  ZG_OPTIONAL_PART(Button, dailyButton)
  ZG_OPTIONAL_PART(Ref<zg::UIDailyCalendarDay>, dailyState)  ///< The day that the button plays.
  ZG_OPTIONAL_PART(Node, dailyNew)
  ZG_OPTIONAL_PART(Node, achivimentRoot)  ///< The mission entry, with a UIAchivimentEntry.
  ZG_OPTIONAL_PART(Image, crownRoot)
  ZG_OPTIONAL_PART(Button, moreGame)
  ZG_OPTIONAL_PART(Button, attButton)
  ZG_OPTIONAL_PART(Node, flyObject)  ///< A Prototype of the flying crown, with a UIFlyObject.
  ZG_OPTIONAL_PART(Node, leagueBtn)
  ZG_OPTIONAL_PART(Ref<zg::UIWheelEntry>, wheelEntry)
  ZG_OPTIONAL_PART(Ref<zg::UIPersonalTreasureChest>, personalTreasureChest)
  ZG_OPTIONAL_PART(Button, battlePassEntry)
  ZG_OPTIONAL_PART(Button, uIChampionshipEntry)
  ZG_OPTIONAL_PART(Node, infoButtonEffect)
  ZG_OPTIONAL_PART(Button, themeButton)
  ZG_OPTIONAL_PART(Node, beeGo)  ///< With a child label "Text".
  ZG_OPTIONAL_PART(Ref<zg::AnimatedSlider>, themeSlider)
  ZG_OPTIONAL_PART(Node, themeSliderText)
  ZG_OPTIONAL_PART(Image, themeIcon)
  ZG_OPTIONAL_PART(Ref<zg::ButtonPopUpAnimation>, themeBtnPopUpAnimation)
  ZG_OPTIONAL_PART(Ref<zg::ButtonPopUpAnimation>, infoBtnPopUpAnimation)
  ZG_SETTING(float, crownEnlargeScale, 2)
  ZG_SETTING(float, crownEnlargeTime, 0.3F)
  ZG_SETTING(float, crownShowTimeAfterEnlarge, 1)
  ZG_SETTING(float, crownShrinkScale, 0.6F)
  ZG_SETTING(float, crownShrinkTime, 0.5F)

 public:
  /// Where that tutorial should point, in world space.
  [[nodiscard]] Vec2 GetGuidePos(const QString& guidePageName) const;
  /// The same on the open home page; the origin when none is open.
  [[nodiscard]] static Vec2 GuidePosOnOpenPage(const QString& guidePageName);

  /// A tournament award raised the crown level; whoever shows the crown flight first clears it.
  static inline bool FlyCrownFlag = false;

  void OnClickLevelButton();
  void OnClickDailyBtn();
  void OnClickRankListButton();

  /// Everything that the page shows, and the pop-ups that are due.
  void OnUpdateUI();
  /// What a finished level can change, also while the page is closed.
  void OnGameSucceed();
  void RefreshDailyReward();

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnBeginClose() override;
  void OnCoverPageRemove(const QString& pageName) override;

  void SetBeeIcon(int count) const;
  void SetFbButtonActive() const;
  void SetThemeProgress() const;
  void SetEntries();
  void RefreshWheelState();
  void RefreshHeadFrameIcon() const;
  void CheckHeadFrame() const;
  void CheckCrownState();
  void LoadCrown() const;
  void CheckAttAuthGift() const;
  Task FlyCrown();

  Node infoBtn_;
  UIMedalEntryController* entryController_ = nullptr;
  Button rankListButton_;
  Image headFrameIcon_;
  Node headFrameRedFlag_;
  /// The listeners that last from the first open to the page object's end.
  bool lastingListeners_ = false;
};

}  // namespace zg
