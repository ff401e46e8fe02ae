#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "game/core/progress_event.h"
#include "game/core/timer.h"
#include "game/data/map/word_answer.h"
#include "game/ui/page_base.h"

namespace zg {

class BeeProp;
class Cell;
class ExtraWordButton;
class GameController;
class LevelData;
class Spyglass;
class TextBgAdapter;
class UiAnswerNew;
class UiPropItem;
class UILevelText;

/// The page on which levels are played: all that surrounds the board, which lies behind it. It never drives the
/// play; the level run and the board call it.
///
/// Its duties are spread over this folder: the lifecycle here, the swipe feedback and flights in swipe_feedback.cpp,
/// the side effects in side_effects.cpp, the top bar's back button in back_button.cpp, the props in props/ and the
/// extra-word button in extra/. The spyglass and the bees keep their state in classes of their own (props/spyglass.h,
/// props/bee_prop.h).
class UiGameMenu : public PageBase {
  Q_OBJECT
  ZG_PART(Node, panel)
  ZG_PART(Node, startThemeTrans)
  ZG_PART(Label, startThemeText)
  ZG_PART(Node, startDailyIcon)
  ZG_PART(Label, startDailyDay)
  ZG_PART(Label, startDailyMonth)
  ZG_PART(Label, topLevelText)
  ZG_PART(Ref<zg::UILevelText>, topLevelLabel)
  ZG_PART(Label, topThemeText)
  ZG_PART(Node, topDailyIcon)
  ZG_PART(Label, topDailyDay)
  ZG_PART(Node, gameAnswerContent)
  ZG_PART(Ref<UiAnswerNew>, uiAnswer)
  ZG_PART(Node, selectRect)
  ZG_PART(Label, selectText)
  ZG_PART(Node, propsCanvas)
  ZG_PART(Node, propsRoot)
  ZG_PART(Node, threePropsBG)
  ZG_PART(Node, twoPropsBG)
  ZG_PART(Button, adVideoTVButton)
  ZG_PART(Node, timeLimitProp)
  ZG_PART(Node, exchangeGiftRoot)
  ZG_PART(Button, exchangeGiftButton)
  ZG_PART(Ref<ExtraWordButton>, extraWordButton)
  ZG_PART(Node, beeTemplate)  ///< prototypes, copied for each flight
  ZG_PART(Node, beeBaoDian)
  ZG_PART(Node, beeCoinTemplate)

 public:
  UiGameMenu();
  ~UiGameMenu() override;

  // The level run's sequences, in their order

  /// After a save has been applied to the level, and before the board is set up.
  void InitLevel(GameController& controller, LevelData& levelData);
  Task PlayStartThemeAnim();
  void PlaceHintAnswer();
  void PlayAnswerAni();
  void PlayShowPropAnim();
  Task UseBeeProp();
  Task TryUseTimeLimitProp();
  /// Hands over to the level-complete panel. The caller holds one input lock.
  Task GameSucceed(bool isNewMainLevel);

  // The board's calls

  void PlaceHintLetter();
  void ShowTheme();
  void OnSelectChar(const QString& letters, bool isMouseUp, bool isAnswer);
  void ShakeAnswer(const QString& word);
  void ShowExtraRepeatAnim();
  void PlayExtralWordFlyAnim(const std::vector<Ref<Cell>>& cells, bool isHorizontal, const QString& word);
  void ShowInterjection(int combo, double findTime);
  /// With the answer just found, or with the empty text after any swipe.
  void SetPromptState(const QString& word);
  void OnShuffle();
  void ShakeProp();
  [[nodiscard]] bool CanUseHint3() const;
  [[nodiscard]] bool Hint2AfterEffect() const { return hint2AfterEffect_; }
  /// Null for a prop without a button.
  [[nodiscard]] UiPropItem* GetPropItem(int propId);

  // For the props, the extra-word button and the tutorials

  [[nodiscard]] GameController* Board() const;
  [[nodiscard]] UiAnswerNew* Answers() const;
  [[nodiscard]] const Node& Panel() const { return panel; }
  [[nodiscard]] Node GetExtraWordButton() const { return extraWordButton.node(); }
  void RefreshLastOperationTime() { mLastOperationTime = DeviceNow(); }
  void SetPropsActive();
  void HideProp(const std::vector<int>& ids);
  void ShowProp(const std::vector<int>& ids);
  void SetPropBackground() const;
  void RefreshPropCountObj();
  void SetRewardVideoIcon() const;
  void ClearPromptState();
  /// Free bees of the extra-word reward, or of a reward that waited for the bee tutorial.
  void UseFreeBeeProp(int targetNum, std::vector<WordAnswer> answers, bool isFromExtra);
  void TryMoveWhiteFrame() const;
  Task PlayExchangeAni();
  void SetExchangeGift();
  /// The tournament point of an extra word, from the extra-word button.
  void FlyTour();
  void FlyMedal(const QString& word, const Node& from, Vec2 controlPoint, bool isHaveControl, float duration,
                Ease ease);

  // Tuning that the layout may change
  float WORD_FLY_ANIM_TIME = 0.5f;
  float hBounsLetterDelayTime = 0.05f;
  float vBounsLetterDelayTime = 0.05f;
  float hBounsLetterFlyTime = 0.1f;
  float vBounsLetterFlyTime = 0.1f;
  float hBounsLetterDelta = 0;
  float vBounsLetterDelta = 0;
  float controlStartX = -540;
  float controlStartX1 = -540;
  Ease flyTopAnswerEase = Ease::InSine;
  Ease flyExtralWordEase = Ease::InCubic;
  float Hint3WhiteFrameMoveAfterFindAnswer = 0.5f;
  float heiDurTime = 0.5f;
  float extralDurTime = 0.65f;
  Vec2 midPoint{-180, -900};
  Vec2 controlOfFlyMedalStarFromExtral{-0.3f, 0.4f};
  float timeOfFlyMedalForAnswer = 0.45f;
  float timeOfFlyMedalForBouns = 0.65f;

  /// The device's local time, for the idle advertisement.
  [[nodiscard]] static QDateTime DeviceNow();

  /// Leaves the level (back_button.cpp).
  void GoBack() override;

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnBeginClose() override;
  void SetMainUIButtons(const QString& flags) override;

 private:
  // They run their shows as the page's own tasks, on its templates.
  friend class BeeProp;
  friend class Spyglass;
  struct AnswerFlight;

  void Reset();
  void OnPageBeginOpen(const QString& pageName);
  void OnPageClosed(const QString& pageName);
  void OnSoloRewardBarShowOrHide(bool show) const;
  void FillDay(const Node& icon, const Label& day) const;

  // Swipe feedback
  void LoadInterjection();
  void PlacePraise(const Node& word) const;
  /// Raises the selected-letters box over a map tall enough to reach it.
  void KeepBoxClearOfTiles() const;
  void OnAnswerFind(const QString& answer, const std::vector<Ref<Cell>>& cells);
  void PlayWordFlyAnimToTopAnswer(const QString& answer, const std::vector<Ref<Cell>>& cells, TextBgAdapter& slot,
                                  float time);
  void OnLetterLanded(const std::shared_ptr<AnswerFlight>& flight);
  Task ShowAnswer(Ref<TextBgAdapter> slot, QString answer, double delay);
  Task RaiseShown(double delay, QString answer);
  void DoBezier(const Node& target, Vec2 start, Vec2 end, Vec2 control, Ease ease, float time,
                std::function<void()> complete) const;
  Task MoveWhiteFrameAfterFindAnswerTask();

  // White frame
  void GetBreathWhiteFrameCurSpace(Vec2& startSpace, bool& isEnlarge) const;
  /// Empty until the hint has been used in the level. Scans the grid.
  [[nodiscard]] QStringList SwipeableAnswers() const;
  void ShowWhiteFrame(const QStringList& swipeable) const;
  void HideWhiteFrame(const QStringList& swipeable) const;

  // Side effects
  Task WaitFlyTour(double t, Ref<TextBgAdapter> slot);
  void FlyTourStar(Vec2 startWorld, std::vector<Vec2> via, float scale, float duration, Ease ease);
  void OnAchivimentProgress(const ProgressEvent& progressEvent);
  Task TryShowInterstitial();
  void ApplicationFocus(bool focus);
  void StopExchangeTimer();

  // Props
  void BuildPropButtons();
  bool OnPromptBtnClicked();
  bool OnShuffleBtnClicked();
  bool OnHint3Clicked();
  Task Hint3Task(std::vector<std::pair<QString, std::vector<int>>> picks);

  Ref<GameController> gameController_;
  std::vector<Node> interjection_;
  std::vector<Ref<TextBgAdapter>> foundAnswer_;
  QDateTime mLastOperationTime;
  TaskHandle tryShowInterstitialTask_;
  TimerHandle exchangeTimer_;
  TimerHandle selectedRectTimer_;
  int flyCount_ = 0;
  std::map<QString, ProgressEvent> needFlyMedal_;

  std::map<int, std::unique_ptr<UiPropItem>> propDict_;
  std::unique_ptr<Spyglass> spyglass_;

  int fillTargetWordsCount_ = 0;
  int fillBulletLetterCount_ = 0;
  bool hint2AfterEffect_ = true;
  TaskHandle hint3Task_;

  std::unique_ptr<BeeProp> bees_;
};

}  // namespace zg
