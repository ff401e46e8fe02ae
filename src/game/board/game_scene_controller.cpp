/*
 * Turns a level's database row into a running level and sees it through to the win. InitLevel
 * builds the level data, applies a valid save, hands both to the level page and the board, and
 * starts StartSequence. When the board calls Succeed, SuccessSequence waits until the answers are
 * shown, books the level, clears its save and lets the page celebrate. Both sequences are tasks of
 * this component, so StopAllTasks in InitLevel ends whichever still runs. currentLevelData_ has to
 * be set before board->Init, because the board fetches its level from here.
 */
#include "game/board/game_scene_controller.h"

#include "engine/scene/register.h"
#include "game/analytics/statistics_utils.h"
#include "game/board/endless/endless_level_manager.h"
#include "game/board/game_controller.h"
#include "game/board/level_data/archive_utility.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/ui_game_menu.h"
#include "game/shop/ad_manager.h"
#include "game/shop/holiday_pack_manager.h"
#include "game/shop/ice_break_manager.h"
#include "game/shop/loop_pack_manager.h"
#include "game/shop/shop_manager.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr int kLastTutorialLevel = 40019;
constexpr int kBrokenLevelToast = 103000;

PlayScene SceneOfPlayLevel() {
  // Endless is asked first, so it wins should a level count as daily as well.
  if (CommonMethod::IsPlayEndlessLevel()) return PlayScene::EndlessLevel;
  return CommonMethod::IsPlayDailyLevel() ? PlayScene::DailyLevel : PlayScene::MainLevel;
}

}  // namespace

ZG_REGISTER(GameSceneController)

void GameSceneController::OnCreate() {
  // A manager that asks before the scene is built gets one without a board, which makes way for this one.
  if (GameSceneController* early = Existing(); early && early != this && !early->board) early->DestroyComponent();
  SceneSingleton::OnCreate();
  PageManager::RegisterUiClosedEvent(this, [this](const QString& pageName, PageBase*) { OnUIClosed(pageName); });
  // The endless mode has no start-up step of its own; the scene, which the start-up builds, hears for it.
  EventDispatcher::AddEventListener(EventKey::EndlessLevelBooked, this,
                                    [] { EndlessLevelManager::Instance().EndlessLevelFinish(); });
  EventDispatcher::AddEventListener(EventKey::UnlockEndlessLevel, this,
                                    [] { EndlessLevelManager::Instance().SetNeedShowBeginPage(true); });
}

GameController* GameSceneController::GameController() const { return board.get(); }

void GameSceneController::InitLevel(int levelId, bool needOpenMenu, bool needShowInter) {
  SQLite3Operate& levels = DataManager::Instance().LevelCfgSQL();
  auto row = levels.SelectTbyId<LevelConfig>(levelId);
  if (!row) {
    Log::Error("LevelData: LevelConfig is null!");
    row = levels.SelectTbyId<LevelConfig>(ConfigData::NORAML_GAME_START_ID);
  }
  // If the first level has no row either, an empty LevelConfig goes on, and the check for a bad
  // map decides what becomes of it.
  InitLevel(row.value_or(LevelConfig{}), needOpenMenu, needShowInter);
}

void GameSceneController::InitLevel(const LevelConfig& row, bool needOpenMenu, bool needShowInter) {
  const auto level = std::make_shared<LevelData>(row);
  // Tested before any member changes, so after a level that cannot start currentLevelData_ still
  // names the previous one.
  if (level->MapData().IsBad()) {
    // What was running must not be booked or saved as the level that could not start.
    StopAllTasks();
    PageManager::Instance().BackToHomeUI();
    PageManager::Instance().ShowToast(kBrokenLevelToast);
    return;
  }
  ShopManager::Instance().CurrentScene = SceneOfPlayLevel();
  currentLevelData_ = level;
  isOnSucceed = false;
  IsInGameSucceed = false;
  // The open page is used again unless the caller asks for it to be opened.
  if (needOpenMenu || !uiGamePage_) uiGamePage_ = PageManager::Instance().OpenUI<UiGameMenu>(UiName::UI_GAME_MENU_S);
  if (CommonMethod::GetCurrentPlayLevelMode() == LevelMode::MainOld) board->continuousLevelNum = 0;

  // The save is checked against the map as it comes from the level data, so this has to happen
  // before ApplyArchieve changes that map.
  const auto save = ArchiveUtility::GetArchiveMapData(level->MapData());
  if (save) level->MapData().ApplyArchieve(*save);

  // An older sequence must end before page and board switch. Otherwise it would wake up on the new
  // level, and SuccessSequence could book that one as finished.
  StopAllTasks();
  uiGamePage_->InitLevel(*board, *level);
  board->Init(*uiGamePage_, save);
  // Time-limited props are for a fresh start of a level other than a daily one; coming back to a
  // level with progress skips them.
  StartTask(StartSequence(needShowInter, !CommonMethod::IsPlayDailyLevel() && (!save || save->IsFreshLevel())));

  if (level->LevelID() == kLastTutorialLevel) {
    StatisticsUtils::Instance().LogCustomEventToFB("fb_mobile_tutorial_completion");
  }
}

Task GameSceneController::StartSequence(bool needShowInter, bool useTimeLimitProp) {
  co_await EndOfFrame();
  if (needShowInter) co_await ShowInter();
  AudioManager::Instance().PlaySound(AudioName::level_begin);
  co_await uiGamePage_->PlayStartThemeAnim();
  // The board accepts swipes from the end of this step, so the player may already be playing while
  // the hints, bees and props below appear.
  co_await board->PlayStartAnim();
  DataManager::Player().CurrentLevelBegin();

  uiGamePage_->PlaceHintAnswer();
  uiGamePage_->PlayAnswerAni();
  uiGamePage_->PlayShowPropAnim();
  co_await uiGamePage_->UseBeeProp();
  if (useTimeLimitProp) co_await uiGamePage_->TryUseTimeLimitProp();

  const int levelId = currentLevelData_->LevelID();
  IceBreakManager::Instance().ShowIceBreakBundle(true, levelId);
  LoopPackManager::Instance().ShowLoopPackBundle(true, levelId);
  HolidayPackManager::Instance().ShowHolidayPackBundle(true, levelId);
  EventDispatcher::TriggerEvent(EventKey::E_LevelStartAnimFinish);
}

void GameSceneController::Succeed() { StartTask(SuccessSequence()); }

Task GameSceneController::SuccessSequence() {
  // A local of the coroutine, so it is held across all the waits and goes when the sequence ends
  // or is stopped.
  const InputLock lock;
  isOnSucceed = true;
  // Raised before anything listens, so that it cannot overwrite a finish that has already been
  // reported.
  waitForAnswerShow_ = true;
  {
    // The block limits the subscription to the wait. Events for single answers pass by; only one
    // with allShown set ends it.
    const auto listening =
        EventDispatcher::Subscribe(EventKey::E_AnswerFlyAndShowFinish, [this](const QString&, bool allShown) {
          if (allShown) AnswerShowIsFinished();
        });
    co_await WaitWhile([this] { return waitForAnswerShow_; });
  }
  if (GetInterstitialAdTiming() && ADManager::Instance().CanShowInter()) co_await ShowInter();

  // Asked before CurrentLevelFinished, so that the answer is about the level just won and not
  // about the state after booking it.
  const bool isNewLevel = CommonMethod::IsPlayNewMainLevelOrMasterLevel();
  DataManager::Player().CurrentLevelFinished();
  ArchiveUtility::ClearCurrentArchive();
  co_await uiGamePage_->GameSucceed(isNewLevel);
  // Only noted here; OnUIClosed makes the offer check when the reward page closes.
  ++offerChecksDue_;
}

void GameSceneController::OnUIClosed(const QString& pageName) {
  if (pageName != UiName::UI_GAME_REWARD_S) return;
  // Each level due gets its own check: with 2 due, the closing page leads to two calls and leaves
  // 0. With none due nothing happens.
  for (; offerChecksDue_ > 0; --offerChecksDue_) {
    IceBreakManager::Instance().ShowIceBreakBundle(false, currentLevelData_->LevelID());
  }
}

Task GameSceneController::ShowInter() {
  ADManager::Instance().adAddress = AdAddress::LevelPass;
  ADManager::Instance().ShowInterstitial(true);
  co_await WaitUntil([this] { return focus_; });
}

bool GameSceneController::GetInterstitialAdTiming() {
  // A toggle of 0 or less puts the ad before the panel; 1 or more leaves it to the panel.
  return ConstantData::Instance().GetConstantDataInt(ConstantID::E_Interstitial_AD_Toggle) <= 0;
}

}  // namespace zg
