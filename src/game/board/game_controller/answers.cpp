// A found answer, the level's success, the answers that can be read, and the shuffle when there are none.

#include <algorithm>

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/level_analy_data.h"
#include "game/analytics/statistics_utils.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/archive_utility.h"
#include "game/board/play/answer_rules.h"
#include "game/board/play_events.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/input_lock.h"

namespace zg {
namespace {

constexpr double kRestAfterShuffle = 0.2;

}  // namespace

// By value, because listeners and an automatic shuffle may empty the caller's list or replace its next answer.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameController::HandleAnswer(bool isHorizontal, bool isReverse, CellList cells, QString answer) {
  if (!level_ || GameSceneController::Instance().isOnSucceed) return;  // won already, perhaps by the test button
  const bool taken = IsTakenOutForHandling(answer);
  if (!taken && !level_->MapData().remainAnswers.contains(answer)) return;
  // The listeners see the board as it was: the tiles in place and, for a revealed answer, the answer still to find.
  EventDispatcher::TriggerEvent(EventKey::FindWord,
                                {answer, WordType::Answer, isReverse, isHorizontal, run_.continueTime});
  records_.SaveFoundWordsInMaxNormalLevel(answer);
  LevelAnalyData::Instance().SlideRightWord();
  Guideanswer = 0;
  const double findTime = RecordFindTime(answer);
  ++run_.answerThisTime;

  selection->Drop();  // The spyglass can finish an answer under a finger that is down.
  tiles->Erase(cells);
  if (!taken) level_->MapData().remainAnswers.removeOne(answer);
  foundAnswerList_ << answer;
  tiles->UpdateCellShadows();
  tiles->RemoveEmptyColumn();
  onAnswerEliminated_(answer, cells, run_.continueTime);
  beeAnswerList_.removeOne(answer);
  uiGame_->ShowInterjection(run_.continueTime, findTime);
  uiGame_->SetPromptState(answer);

  if (level_->MapData().remainAnswers.isEmpty()) {
    GameSucceed();
  } else {
    SaveCurrentMapData();
    FindNextAnswer();
  }
}

// A swipe's test takes the answer out of the remaining ones before it is handled, the spyglass leaves it there. The
// spyglass may finish an answer that a swipe found meanwhile: its tiles are gone, and it is not handled twice.
bool GameController::IsTakenOutForHandling(const QString& answer) const {
  const MapData& map = level_->MapData();
  return foundAnswerList_.count(answer) < map.AllAnswers().count(answer) - map.remainAnswers.count(answer);
}

double GameController::RecordFindTime(const QString& answer) {
  // Time spent before the player left another level counts for none of this one's answers.
  const double before = std::exchange(findAnswerUsedLevel_, 0) == level_->LevelID() ? findAnswerUsedTim_ : 0;
  findAnswerUsedTim_ = 0;
  const double seconds = SecondsOnThisAnswer() + before;
  findAnswerBeginTime_ = GameManager::Instance().ServerTime();
  spyglassReminder_.StartOver();
  findAnswerTimes_.Store(static_cast<int>(level_->MapData().AllAnswers().indexOf(answer)), seconds);
  return seconds;
}

std::pair<int, int> GameController::GetMaxTime() {
  const FindTime longest = findAnswerTimes_.TakeLongest();
  return {longest.answerIndex, longest.seconds};
}

void GameController::GameSucceed() {
  nextAnswer_.reset();
  ++continuousLevelNum;
  EventDispatcher::TriggerEvent(EventKey::FinishLevel, {CommonMethod::GetCurrentPlayLevelMode(),
                                                        records_.PersistentWrongTimes(), run_.extraWordCount});
  AudioManager::Instance().PlaySound(AudioName::game_succeed);
  foundAnswerList_.clear();
  records_.Clear();
  GameSceneController::Instance().Succeed();
  StatisticsUtils::Instance().OnFinshedLevel(level_->LevelID(), run_.wrongTimesTotal, run_.usePropTimesTotal);
}

void GameController::Button_Success() {
  if (!level_ || level_->MapData().remainAnswers.isEmpty()) return;
  StopAllTasks();
  selection->Drop();
  tiles->ClearCell();
  level_->MapData().remainAnswers.clear();
  GameSucceed();
  GameSceneController::Instance().AnswerShowIsFinished();
}

std::optional<WordAnswer> GameController::GetNextAnswer(int x, int y) const {
  if (!level_) return std::nullopt;
  return tiles->Letters().ReadFrom({x, y}, level_->MapData().remainAnswers);
}

std::vector<WordAnswer> GameController::FindAllAnswer() const {
  if (!level_) return {};
  auto answers = tiles->Letters().Readable(level_->MapData().remainAnswers);
  reverseAnswerKnowCount_ += static_cast<int>(std::ranges::count_if(answers, &WordAnswer::IsReverse));
  answerKnowCount_ = static_cast<int>(answers.size());
  return answers;
}

int GameController::AnswerKnowCount() const {
  answerKnowCount_ = 0;
  reverseAnswerKnowCount_ = 0;
  (void)FindAllAnswer();
  return answerKnowCount_;
}

bool GameController::IsCellInCurrentAnswers(const Cell& cell, const std::vector<WordAnswer>& answers) {
  return std::ranges::any_of(answers, [&](const WordAnswer& answer) { return answer.Covers(cell.GetSlot()); });
}

bool GameController::InNotFoundAnswer(const QString& word) const {
  return level_ && level_->MapData().remainAnswers.contains(word) && !foundAnswerList_.contains(word);
}

std::optional<WordAnswer> GameController::FindNextBestAnswer() const {
  const auto rows = DataManager::Instance().SelectConfigArrayT<LevelHintConfig>({{"Id", ">", 0}});
  return ChooseNextAnswer(FindAllAnswer(), level_->MapData().AllAnswers(),
                          HintDifficulty(rows, LevelAnalyData::Instance().UseHint1Count()));
}

TaskHandle GameController::FindNextAnswer() {
  nextAnswer_ = FindNextBestAnswer();
  if (nextAnswer_ || level_->MapData().remainAnswers.isEmpty()) return {};
  Log::Error("Can not find next answer!");
  ++run_.shuffleTimes;
  return StartTask(Shuffle(true));
}

Task GameController::Shuffle(bool isAuto) {
  const auto level = level_;
  if (!level || level->MapData().remainAnswers.isEmpty()) co_return;
  // One started when the grid is built turns the tiles once they have landed.
  co_await WaitUntil([this] { return tilesLanded_; });
  const InputLock lock;
  AudioManager::Instance().PlaySound(AudioName::shuffle);
  StopDailySpyglasses();
  selection->Drop();
  nextAnswer_.reset();

  const size_t cellCount = level->MapData().cellsData.size();
  level->ShuffleMap(isAuto ? 0 : LevelAnalyData::Instance().UseShuffCount());
  if (level->MapData().cellsData.size() != cellCount) {
    // The shuffle has failed, and the map holds all words again.
    ArchiveUtility::ClearCurrentArchive();
    GameSceneController::Instance().InitLevel(level->LevelConfig(), false, false);
    co_return;
  }
  for (int strays = tiles->Rearrange(level->MapData()); strays > 0; --strays) BQAnalyReport::PutLevelError();
  SaveCurrentMapData();

  co_await Wait(ConfigData::SHUFFLE_TIME_F + kRestAfterShuffle);
  if (level != level_) co_return;  // A player's shuffle is a task of the page, and outlasts a new set-up.
  tiles->UpdateCellShadows();
  FindNextAnswer();
  uiGame_->OnShuffle();
}

}  // namespace zg
