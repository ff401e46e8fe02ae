/*
 * Runs the lifecycle of the page on which a level is played: wiring, opening and closing, and the
 * change from one level to the next. OnAwake connects the buttons and loads the hint's settings,
 * while OnBeginOpen subscribes to events. InitLevel resets the page, then registers the callbacks
 * through which the board reports eliminated and placed answers, and fills the answer list. The
 * theme card and the theme in the top bar are played by separate calls. The animator's "Success"
 * flag ties the parts together: Reset clears it, and the top bar is chosen from it.
 */
#include "game/level/ui_game_menu.h"

#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/daily/daily_manager.h"
#include "game/home/ui_level_text.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/level/answers/ui_answer_new.h"
#include "game/level/complete/ui_game_succeed.h"
#include "game/level/extra/extra_word_button.h"
#include "game/level/props/bee_prop.h"
#include "game/level/props/spyglass.h"
#include "game/level/props/ui_prop_item.h"
#include "game/shop/ad_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr float START_MOVE_END_TIME = 0.3f;
constexpr float START_MOVE_END_DISY = 80;
// Counted from the start of the card's entrance, which itself takes 0.3 s, so the card stands at
// full size for about 1.7 s before it leaves.
constexpr double kThemeCardSeconds = 2;

bool IsExtraWordPage(const QString& pageName) {
  return pageName == UiName::UI_EXTRA_WORD_S || pageName == UiName::UI_EXTRA_WORD_S1;
}

bool TournamentShowsInLevel() {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  return tournament.IsOnProgressing() && tournament.IsSystemOpened() && tournament.IsShowChampion() &&
         CommonMethod::IsPlayNewMainLevelOrMasterLevel();
}

}  // namespace

ZG_REGISTER(UiGameMenu)

UiGameMenu::UiGameMenu() : spyglass_(std::make_unique<Spyglass>(*this)), bees_(std::make_unique<BeeProp>(*this)) {}
UiGameMenu::~UiGameMenu() = default;

QDateTime UiGameMenu::DeviceNow() { return DeviceClock::Now(); }

GameController* UiGameMenu::Board() const { return gameController_.get(); }
UiAnswerNew* UiGameMenu::Answers() const { return uiAnswer.get(); }

void UiGameMenu::OnAwake() {
  selectRect.SetActive(false);
  OnClick(adVideoTVButton, [] {
    ADManager::Instance().adAddress = AdAddress::AdIcon;
    PageManager::Instance().OpenUI(UiName::UI_AD_VIDEO_TV_GIFT);
    UPlayerPrefs::SetInt("WatchRewardAdFrom", 0);
  });
  OnClick(exchangeGiftButton, [this] {
    PageManager::Instance().OpenUI(UiName::UI_EXCHANGE);
    // Going to the exchange counts as activity, so the idle advertisement measures its pause from
    // here.
    RefreshLastOperationTime();
  });
  BuildPropButtons();
  // Two parameters of the hint's table row become the two fill counts. If the row is absent, both
  // stay at the 0 they were initialised with.
  if (const ItemConfig* hint = DataManager::Instance().GetItemConfig(ConfigData::HINT_ID2)) {
    fillTargetWordsCount_ = CommonMethod::TryParseInt(hint->Param1);
    fillBulletLetterCount_ = CommonMethod::TryParseInt(hint->Param2);
  }
  LoadInterjection();
}

void UiGameMenu::OnBeginOpen(bool /*isBack*/) {
  Listen(EventKey::E_ADVideoStateChange, [this] { SetRewardVideoIcon(); });
  Listen(EventKey::E_PageBeginOpen, [this](const QString& name, PageBase*) { OnPageBeginOpen(name); });
  Listen(EventKey::E_PageClosed, [this](const QString& name, PageBase*) { OnPageClosed(name); });
  Listen(EventKey::E_RefreshPropsActiveState, [this] { SetPropsActive(); });
  Listen(EventKey::E_AchivimentProgress, &UiGameMenu::OnAchivimentProgress);
  Listen(EventKey::E_ShowOrHideSoloRewardBar, &UiGameMenu::OnSoloRewardBarShowOrHide);
  Listen(EventKey::E_ExchangeSuccess, [this] { SetExchangeGift(); });
  Listen(EventKey::E_ApplicationFocus, &UiGameMenu::ApplicationFocus);
  SetPropsActive();
  AudioManager::Instance().PlayMusic(MusicName::game_bgm);
  // Back on a won level (say from a full page that the panel opened): the panel's entries may have moved meanwhile.
  const Node succeed = panel.Find(UiGameSucceed::kNodeName);
  if (succeed && succeed.IsActive()) {
    if (auto* complete = succeed.Get<UiGameSucceed>()) complete->UpdateState(0.4);
  }
}

void UiGameMenu::OnOpened(bool /*isBack*/) {
  ADManager::Instance().SetBannerActive(true);
  RefreshLastOperationTime();
  // The handle is kept so that OnBeginClose can stop the task; without it the task could run on
  // after the page has begun to close.
  tryShowInterstitialTask_ = Run(TryShowInterstitial());
}

void UiGameMenu::OnBeginClose() {
  tryShowInterstitialTask_.Stop();
  ADManager::Instance().SetBannerActive(false);
}

// Chooses the top bar from the win flag and the tournament. Winning takes the back button away. A
// visible tournament comes first: it announces the level's local score, puts the cup where the
// medal would be and leaves the level text hidden, even while the level is still being played.
// Otherwise the text appears for an unfinished level that is not a daily one.
void UiGameMenu::SetMainUIButtons(const QString& /*flags*/) {
  const bool success = Animator(panel).GetBool("Success");
  topLevelText.SetActive(false);
  PageManager& pages = PageManager::Instance();
  if (TournamentShowsInLevel()) {
    EventDispatcher::TriggerEvent(EventKey::E_UpdateTourPlayingScore,
                                  ChampionshipManager::Instance().LocalScore(DataManager::Player().PlayLevel));
    pages.SetMainUIButton({.back = !success, .shop = true, .cup = true});
    return;
  }
  if (!success && !CommonMethod::IsPlayDailyLevel()) {
    topLevelText.SetActive(true);
    if (topLevelLabel) topLevelLabel->SetCurrentLevelText();
  }
  pages.SetMainUIButton({.back = !success, .shop = true, .medal = AchivimentManager::Instance().IsShowAchiviment()});
}

void UiGameMenu::OnPageBeginOpen(const QString& pageName) {
  // Pairs with SetCanvasNormal in OnPageClosed. Both sides use the same name test, so a page name
  // added there is raised and lowered alike; with only one side changed, the button would stay on
  // the wrong canvas.
  if (IsExtraWordPage(pageName) && extraWordButton) extraWordButton->SetCanvasHigh();
  RefreshLastOperationTime();
}

void UiGameMenu::OnPageClosed(const QString& pageName) {
  if (IsExtraWordPage(pageName) && extraWordButton) extraWordButton->SetCanvasNormal();
  RefreshLastOperationTime();
  if (pageName != UiName::UI_GUIDE_BEE_S) return;
  bees_->OnTutorialClosed();
}

void UiGameMenu::OnSoloRewardBarShowOrHide(bool show) const {
  // The reward bar and the answer list take turns: showing the bar hides the list, and hiding the
  // bar brings the list back.
  Animator(uiAnswer.node()).SetTrigger(show ? "Hide" : "Show");
}

void UiGameMenu::InitLevel(GameController& controller, LevelData& levelData) {
  flyCount_ = ChampionshipManager::Instance().LocalScore(DataManager::Player().PlayLevel);
  // Must come before the assignment below. Reset unregisters from the board still held in
  // gameController_, so with the two swapped the old board would keep its callbacks into this
  // page.
  Reset();
  gameController_ = &controller;
  controller.RegisterAnswerEliminatedAction(
      this, [this](const QString& word, const CellList& cells, int) { OnAnswerFind(word, cells); });
  controller.RegisterPlaceAnswerEliminatedAction(this, [this](const QString& word, int) {
    // A placed word goes straight into the found answers, whereas an eliminated one passes through
    // OnAnswerFind together with its cells. A word without a slot in the list is skipped.
    if (TextBgAdapter* slot = uiAnswer->GetAnswerItem(word)) foundAnswer_.emplace_back(slot);
  });
  controller.RegisterPlaceBeeAnswer(this, [this](const QString& word) { bees_->Place(word); });
  SetRewardVideoIcon();
  if (extraWordButton) extraWordButton->Init(*this);
  uiAnswer->InitAnswers(levelData.MapData().AllAnswers());
  ADManager::Instance().SetBannerActive(true);
}

// Clears what the last level left on the page. Before the first level no board is held, so both
// blocks that touch it are skipped. The callbacks go first, keyed by this page, so the old board
// can no longer add to the lists being emptied.
void UiGameMenu::Reset() {
  if (gameController_) {
    gameController_->UnRegisterAnswerEliminatedAction(this);
    gameController_->UnRegisterPlaceAnswerEliminatedAction(this);
    gameController_->UnRegisterPlaceBeeAnswer(this);
  }
  needFlyMedal_.clear();
  foundAnswer_.clear();
  topThemeText.SetText({});
  // Both the theme text and the daily icon are cleared, because the next level may be of either
  // kind; ShowTheme brings back the one that fits.
  Tween::Fade(topThemeText, 0, 0.03f);
  Tween::Scale(topDailyIcon, 0, 0.01f);
  uiAnswer->Reset();
  gameAnswerContent.SetActive(false);
  spyglass_->Forget();
  hint3Task_.Stop();  // a hint show of the last level must neither reach this one nor lock its hint
  hint2AfterEffect_ = true;
  if (extraWordButton) extraWordButton->Uninit();
  if (gameController_) {
    gameController_->BlackSpotPage = 1;
    gameController_->Guideanswer = 0;
    gameController_->SetGameAnimSuccess(false);
  }
  // Cleared before SetMainUIButtons, which reads the flag. In the other order, the level after a
  // win would start without its back button and level text.
  Animator(panel).SetBool("Success", false);
  SetMainUIButtons({});
  propsCanvas.SetActive(false);
  timeLimitProp.SetActive(false);
}

void UiGameMenu::FillDay(const Node& icon, const Label& day) const {
  // The number is taken from the date of the daily level being played, not from the clock, and has
  // no leading zero: the 7th gives "7".
  const QDateTime date = CommonMethod::TryParseShortDateTime(DailyManager::Instance().CurrentPlayDateString());
  icon.SetActive(true);
  day.SetText(QString::number(date.date().day()));
}

Task UiGameMenu::PlayStartThemeAnim() {
  const Node card = startThemeTrans;
  if (CommonMethod::IsPlayDailyLevel()) {
    startThemeText.SetText({});
    FillDay(startDailyIcon, startDailyDay);
    const QDateTime date = CommonMethod::TryParseShortDateTime(DailyManager::Instance().CurrentPlayDateString());
    startDailyMonth.SetText(CommonMethod::GetMonthName(date.date().month()));
  } else {
    QString name = GameSceneController::Instance().CurrentLevelData()->ThemeName().toUpper();
    // Gives each word a line of its own: "Deep Sea" becomes "DEEP" above "SEA".
    startThemeText.SetText(name.replace(' ', '\n'));
    startDailyIcon.SetActive(false);
  }
  card.SetActive(true);
  Tween::Scale(card, 1, 0.3f).SetEase(Ease::OutBack);
  Tween::Fade(card, 1, 0.3f);
  co_await Wait(kThemeCardSeconds);
  Tween::Fade(card, 0.1f, START_MOVE_END_TIME).SetEase(Ease::InQuint);
  // The fade stops at 0.1, so it is the scale of 0 that finally hides the card and lets the next
  // entrance grow from nothing. The callback holds its own copy of the handle and does not touch
  // the page.
  Tween::LocalMoveY(card, -START_MOVE_END_DISY, START_MOVE_END_TIME).SetEase(Ease::InQuint).OnComplete([card] {
    card.SetLocalPosition({});
    card.SetScale(0);
  });
}

// An ordinary level reads its theme from the board, so InitLevel must have run before. A daily
// level shows its day icon at 0.6 of full size and empties the text instead.
void UiGameMenu::ShowTheme() {
  if (CommonMethod::IsPlayDailyLevel()) {
    topThemeText.SetText({});
    FillDay(topDailyIcon, topDailyDay);
    Tween::Scale(topDailyIcon, 0.6f, 0.15f);
    return;
  }
  topThemeText.SetText(gameController_->GameLevelData()->ThemeName().toUpper());
  Tween::Fade(topThemeText, 1, 0.3f);
}

}  // namespace zg
