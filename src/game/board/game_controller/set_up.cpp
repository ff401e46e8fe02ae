// The board's life around the play: its creation, the set-up for a level, the start animation and the save.

#include "engine/scene/register.h"
#include "game/analytics/level_analy_data.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/archive_utility.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/level/ui_game_menu.h"
#include "game/shop/ad_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr int SHAKE_PROP_TIEM = 35;
constexpr int GIFT_TIP_TIME = 40;

// GamePause is written by OnLevelPageShown, so a sequence that awaits this halts while the player
// is off the level page and goes on when it opens again.
Waiting UntilLevelPageShows() {
  return WaitWhile([] { return GameSceneController::Instance().GamePause; });
}

}  // namespace

ZG_REGISTER(GameController)

GameController::GameController()
    : spyglassReminder_(SHAKE_PROP_TIEM,
                        [this] {
                          // The page is known only once Init has run.
                          if (uiGame_) uiGame_->ShakeProp();
                        }),
      giftReminder_(GIFT_TIP_TIME, [] { EventDispatcher::TriggerEvent(EventKey::E_GiftTipsShake); }) {}

void GameController::OnCreate() {
  selection->changed.Connect(this, [this](const QString& letters) { uiGame_->OnSelectChar(letters, false, false); });
  selection->dropped.Connect(this, [this] { uiGame_->OnSelectChar({}, true, false); });
  // OnSwipe tells the page about the released letters itself, after judging them, so no
  // OnSelectChar is wired here.
  selection->released.Connect(this, std::bind_front(&GameController::OnSwipe, this));

  PageManager::RegisterUiBeginOpeneEvent(this, [this](const QString& page, PageBase*) {
    if (page == UiName::UI_GAME_MENU_S) OnLevelPageShown(true);
    if (page == UiName::UI_HOME_PAGE_S) StopAnswerClockForTheHomePage();
  });
  PageManager::RegisterUiBeginCloseEvent(this, [this](const QString& page, PageBase*) {
    if (page == UiName::UI_GAME_MENU_S) OnLevelPageShown(false);
  });
  EventDispatcher::AddEventListener(EventKey::E_UseProp, this, [this] {
    ++run_.usePropTimesTotal;
    // Using a prop puts the reminder off: its time counts from the last prop used.
    spyglassReminder_.StartOver();
  });
  EventDispatcher::AddEventListener(EventKey::E_ShopChosenInTopBar, this, [this](bool onShopButton) {
    if (onShopButton) ++clickShopNum;
  });
}

void GameController::OnLevelPageShown(bool shown) const {
  Animator(node()).SetBool("On", shown);
  GameSceneController::Instance().GamePause = !shown;
  for (const auto& cell : tiles->AllCells()) cell->ShowPromptEffect(shown);
}

double GameController::SecondsOnThisAnswer() const {
  // Without a valid start time msecsTo gives 0, so a stopped clock reads as 0 seconds.
  return static_cast<double>(findAnswerBeginTime_.msecsTo(GameManager::Instance().ServerTime())) / 1000;
}

// The time on an answer of a level left unfinished counts when the player comes back to it. The clock stops until
// the level starts again: the home page opens anew whenever a page over it closes, and a won level has no answer
// left to count towards.
void GameController::StopAnswerClockForTheHomePage() {
  // An invalid start means the clock has already been stopped, so opening the home page twice in a
  // row adds the time only once.
  if (!level_ || level_->MapData().remainAnswers.isEmpty() || !findAnswerBeginTime_.isValid()) return;
  // Time is summed for one level at a time. 12 s and then 8 s on the same level make 20; had the
  // 12 s belonged to another level, 8 would remain.
  if (findAnswerUsedLevel_ != level_->LevelID()) findAnswerUsedTim_ = 0;
  findAnswerUsedTim_ += SecondsOnThisAnswer();
  findAnswerUsedLevel_ = level_->LevelID();
  findAnswerBeginTime_ = {};
}

void GameController::Reset() {
  // Tasks end before the tiles are cleared, so that none goes on with cells that are gone.
  StopAllTasks();
  // This only forgets the handles; StopDailySpyglasses is what stops the tasks.
  dailySpyglassTasks_.clear();
  spyglassReminder_.Stop();
  giftReminder_.Stop();
  selection->Drop();
  // Input stays off until the last step of PlayStartAnim turns it on.
  selection->SetInputEnabled(false);
  tiles->ClearCell();
  nextAnswer_.reset();
  // Clears the counters of this run. determineNum_, correctNum_ and clickShopNum lie outside it
  // and carry on over levels.
  run_ = {};
  tilesLanded_ = false;
  setUpShuffle_ = {};
}

// The order matters: the scene controller must already hold the new level, and Restore and InitMap
// both read level_.
void GameController::Init(UiGameMenu& uiGame, const std::optional<NormalArchiveCache>& save) {
  Reset();
  level_ = GameSceneController::Instance().CurrentLevelData();
  uiGame_ = &uiGame;
  // Without a save an empty progress is restored, which is what clears the word lists of the level
  // before; Reset leaves them alone.
  Restore(save ? save->progress : LevelProgress{});
  if (save) uiGame.PlaceHintLetter();

  InitMap(level_->MapData());
  EnableStrictArea(false);
  records_.Load();
}

void GameController::InitMap(const zg::MapData& map) {
  run_.shuffleTimes = 0;
  tiles->InitMap(map, ADManager::Instance().CanShowBanner());
  // Runs after the tiles are laid, because it searches the new board. The result is kept for
  // PlayStartAnim to await once the tiles have landed.
  setUpShuffle_ = FindNextAnswer();
}

void GameController::Restore(const LevelProgress& progress) {
  foundAnswerList_ = progress.foundAnswer;
  beeAnswerList_ = progress.beeAnswers;
  findAnswerTimes_ = progress.FindAnswerTimes;
  topWordHintInfoDic = progress.topWordHintInfoList;
  isHint3UsedInThisLevel = progress.IsHint3UsedInLevel;
  hint2FindWordsList_ = progress.hint2FindWordsList;
  for (const Hint2FindWord& reveal : hint2FindWordsList_) {
    // An entry restored from the save keeps its flags, and only a missing one is created.
    TopWordHintInfo& info = topWordHintInfoDic.try_emplace(reveal.wordStr, reveal.wordStr).first->second;
    // showLetterIndex is inclusive: 2 in a five-letter word flags letters 0, 1 and 2. An index of
    // 7 stops at the last letter.
    for (int i = 0; i <= reveal.showLetterIndex && i < reveal.GetWordLength(); ++i) info.SetHintFlag(i);
  }
  for (const QString& answer : progress.foundAnswer) placeAnswerEliminated_(answer, level_->LevelID());
  for (const QString& answer : progress.beeAnswers) placeBeeAnswer_(answer);
}

void GameController::SaveCurrentMapData() {
  // With no answer left nothing is written, so a call after the win cannot put back the save that
  // the success sequence clears.
  if (!level_ || level_->MapData().remainAnswers.isEmpty()) return;
  std::vector<MapCellData> cells;
  for (const auto& cell : tiles->AllCells()) cells.push_back(cell->Data());
  // The tiles as they lie now go into the map first, since the archive is made from the map.
  level_->MapData().UpdateMapByCells(std::move(cells));
  ArchiveUtility::SaveArchiveMapData(level_->MapData(), {foundAnswerList_, findAnswerTimes_, hint2FindWordsList_,
                                                         topWordHintInfoDic, isHint3UsedInThisLevel, beeAnswerList_});
}

Task GameController::PlayStartAnim() {
  for (int row = 0; tiles->FirstColumnOfRow(row); ++row) {
    // Asked before each row, so leaving the page lets the falling row finish and holds back the
    // next.
    co_await UntilLevelPageShows();
    co_await Wait(tiles->DropRow(row));
  }
  uiGame_->ShowTheme();
  LevelAnalyData::Instance().EntryLevel();
  // Taken after the last row has dropped, so the start animation does not count as time spent on
  // the answer.
  findAnswerBeginTime_ = GameManager::Instance().ServerTime();
  spyglassReminder_.StartOver();
  giftReminder_.StartOver();

  co_await UntilLevelPageShows();
  tilesLanded_ = true;
  co_await std::exchange(setUpShuffle_, {});  // the shuffle of a board on which nothing could be read
  // Comes after the shuffle, so that no swipe can pick tiles that are still changing places.
  selection->SetInputEnabled(true);
}

Vec2 GameController::GetCellPosition(int x, int y) const {
  const Cell* cell = GetCell(x, y);
  // A place without a tile gives the default position, which a caller cannot tell from a tile that
  // really lies there.
  return cell ? cell->node().Position() : Vec2{};
}

}  // namespace zg
