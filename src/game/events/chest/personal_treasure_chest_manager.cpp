/*
 * Fills a chest's stages from the play that a task counts, pays each stage that a level end
 * completes and reports it to analytics. The first server time loads the valid rows;
 * `RefreshState` then chooses the open one and, if its id is not the stored id, resets the
 * progress and starts a new task. Id, stage and amount live in the preferences and outlast the
 * process. The open state, the chosen row and its stages are held in memory, so level ends count
 * only after `RefreshState` has opened a chest.
 */
#include "game/events/chest/personal_treasure_chest_manager.h"

#include <QStringList>
#include <QTimeZone>

#include "engine/base/text.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/item_type.h"
#include "game/data/player/player_data.h"
#include "game/data/records/medal_owned.h"
#include "game/data/u_player_prefs.h"
#include "game/events/tasks/task_manager.h"
#include "game/online/cloud/achiviment_sync_helper.h"
#include "game/online/cloud/personal_treasure_chest_sync_helper.h"
#include "game/online/cloud/sync_records.h"

namespace zg {
namespace {

constexpr auto kTaskId = "ChestCurrentTaskId";
constexpr auto kFinishBQ = "ChestFinishBQ";
constexpr auto kTimeFormat = "yyyy/M/d HH:mm:ss";
constexpr int kCompleteText = 70384;

// Setting the zone keeps the clock reading and changes only its meaning: "2024/3/1 08:00:00"
// becomes 08:00 UTC, whatever zone the device is in.
QDateTime ReadTime(const QString& text) {
  QDateTime time = CommonMethod::TryParseDateTime(text, kTimeFormat);
  time.setTimeZone(QTimeZone::utc());
  return time;
}

// A start time of "-1" marks a chest that opens by the player's level alone; other rows also have
// a time window.
bool IsLevelRow(const PersonalTreasureChestConfig& row) { return row.startTime == "-1"; }

/// The pairs of "[10010,100][10003,2]"; none when a piece is not of that form.
std::optional<std::vector<std::pair<int, int>>> ParseRewards(const QString& text) {
  std::vector<std::pair<int, int>> rewards;
  // Splitting the example at the closing brackets gives "[10010,100" and "[10003,2". Empty text
  // gives an empty list rather than nothing, so callers that need a reward must test for both.
  for (const QString& piece : text.split(']', Qt::SkipEmptyParts)) {
    const qsizetype open = piece.indexOf('[');
    if (open < 0) return std::nullopt;
    const QStringList values = piece.mid(open + 1).split(',', Qt::SkipEmptyParts);
    // Values after the second are ignored.
    if (values.size() < 2) return std::nullopt;
    bool idOk = false;
    bool countOk = false;
    const int id = values[0].trimmed().toInt(&idOk);
    const int count = values[1].trimmed().toInt(&countOk);
    if (!idOk || !countOk) return std::nullopt;
    rewards.emplace_back(id, count);
  }
  return rewards;
}

}  // namespace

bool PersonalTreasureChestManager::HasValidStages(const PersonalTreasureChestConfig& row) {
  bool any = false;
  for (const PersonalTreasureChestConfig::Stage& stage : row.stages) {
    // An amount of -1 marks an unused stage slot. One bad slot among the used ones rejects the
    // whole row, and a row with only unused slots fails at the end because `any` stays false.
    if (stage.missionAmount == -1) continue;
    if (stage.missionAmount < 1 || !ParseRewards(stage.propReward) || ParseRewards(stage.propReward)->empty()) {
      return false;
    }
    any = true;
  }
  return any;
}

// Unreadable rewards become an empty list. The rows in `tConfigs` have passed `HasValidStages`, so
// their stages do not come to that.
MissionAmountToRewardsData::MissionAmountToRewardsData(int amount, const QString& rewardText, QString icon)
    : missionAmount(amount),
      chestIcon(std::move(icon)),
      rewardIdToCounts(ParseRewards(rewardText).value_or(std::vector<std::pair<int, int>>{})) {}

// Unused slots are dropped, so stage n is always element n - 1 of the result, even when a slot
// before it was empty.
std::vector<MissionAmountToRewardsData> PersonalTreasureChestManager::StagesOf(const PersonalTreasureChestConfig& row) {
  std::vector<MissionAmountToRewardsData> stages;
  for (const PersonalTreasureChestConfig::Stage& stage : row.stages) {
    if (stage.missionAmount != -1) stages.emplace_back(stage.missionAmount, stage.propReward, stage.chestIcon);
  }
  return stages;
}

// The task takes its stages as totals from the start of the chest: amounts 5, 10 and 20 become
// "5,15,35".
QString PersonalTreasureChestManager::RunningSums(const std::vector<MissionAmountToRewardsData>& stages) {
  QStringList sums;
  int sum = 0;
  for (const MissionAmountToRewardsData& stage : stages) sums << QString::number(sum += stage.missionAmount);
  return sums.join(',');
}

void PersonalTreasureChestManager::Init() {
  EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, this,
                                    &PersonalTreasureChestManager::OnServerTime);
  ListenToLevelEnds();
}

// The chest reads what its task has counted of the level, so it must hear a level's end after the task's trigger.
// A trigger made while the game runs subscribes after the chest; listening anew puts the chest behind it again.
void PersonalTreasureChestManager::ListenToLevelEnds() {
  levelEnds_ = EventDispatcher::Subscribe(EventKey::FinishLevel,
                                          [this](const FinishLevelParam& /*param*/) { OnLevelSuccess(); });
}

int PersonalTreasureChestManager::StartChestTask(const PersonalTreasureChestConfig& row, const QString& stages,
                                                 int score) {
  // The score is passed twice, as reached and as already shown, so a chest resumed at 15 does not
  // begin with 15 as new gain.
  const int id = TaskManager::Instance().StartTask(
      row.missionType, row.missionPara == "-1" ? QString() : row.missionPara, stages, score, score);
  UPlayerPrefs::SetInt(kTaskId, id);
  ListenToLevelEnds();
  return id;
}

int PersonalTreasureChestManager::CurrentId() { return UPlayerPrefs::GetInt(kCurrentId); }
int PersonalTreasureChestManager::CurrentProgress() { return UPlayerPrefs::GetInt(kProgress); }
int PersonalTreasureChestManager::CurrentProgressLength() { return UPlayerPrefs::GetInt(kProgressLength); }

void PersonalTreasureChestManager::OnServerTime() {
  // The rows are loaded once per run; later server times change nothing here.
  if (inited) return;
  inited = true;
  tConfigs.clear();
  for (PersonalTreasureChestConfig& row :
       DataManager::Instance().SelectConfigArrayT<PersonalTreasureChestConfig>({{"ID", ">", 0}})) {
    if (!HasValidStages(row)) {
      Log::Error(Format("PersonalTreasureChestConfig {0}: its stages are invalid, the chest is skipped", row.ID));
      continue;
    }
    tConfigs.push_back(std::move(row));
  }
  // A stored timed chest whose window has passed still owes its end report. With no chest stored
  // the id is 0, which matches no row, since the rows are selected with an ID above 0.
  if (!UPlayerPrefs::GetBool(kFinishBQ)) {
    for (const PersonalTreasureChestConfig& row : tConfigs) {
      if (IsLevelRow(row) || row.ID != CurrentId()) continue;
      if (ReadTime(row.endTime) < GameManager::Instance().ServerTime()) {
        // `PutFinishBQ` reads the stage list, which `RefreshState` has not filled yet at this
        // point.
        progressToMissionData = StagesOf(row);
        PutFinishBQ();
        UPlayerPrefs::SetBool(kFinishBQ, true);
      }
      break;
    }
  }
  taskId = UPlayerPrefs::GetInt(kTaskId);
  OpenLevelIdsByLevel.clear();
  for (const PersonalTreasureChestConfig& row : tConfigs) {
    if (IsLevelRow(row)) OpenLevelIdsByLevel.push_back(row.level);
  }
  // Comes last, because `RefreshState` does nothing before `inited` and needs both the rows and
  // the level list.
  EventDispatcher::TriggerEvent(EventKey::E_PersonalTreasureChestInitFinish);
}

// The first row that fits wins, in the order of `tConfigs`, whether it opens by level or by time.
// The result points into that vector.
const PersonalTreasureChestConfig* PersonalTreasureChestManager::ChooseCurrentRow() {
  const int level = DataManager::Player().CurrentLevel;
  const QDateTime now = GameManager::Instance().ServerTime();
  const bool levelHasChest = std::ranges::find(OpenLevelIdsByLevel, level) != OpenLevelIdsByLevel.end();
  for (const PersonalTreasureChestConfig& row : tConfigs) {
    if (IsLevelRow(row)) {
      const bool atItsLevel = row.level == level;
      // A level chest stays open past its level while stages remain, unless the player's present
      // level has a chest of its own. With 3 stages and a chest for level 10, a player at level 11
      // keeps it at progress 3 and loses it at progress 4.
      const bool stillFilling = row.level < level && !levelHasChest && row.ID == CurrentId() &&
                                static_cast<int>(StagesOf(row).size()) >= CurrentProgress();
      if (atItsLevel || stillFilling) {
        mCurrentOpenType = PersonalTreasureChestOpenType::Level;
        return &row;
      }
    } else if (ReadTime(row.startTime) <= now && now < ReadTime(row.endTime) && level >= row.level) {
      mCurrentOpenType = PersonalTreasureChestOpenType::TimeAndLevel;
      return &row;
    }
  }
  return nullptr;
}

bool PersonalTreasureChestManager::RefreshState() {
  if (!inited) return false;
  const PersonalTreasureChestConfig* row = ChooseCurrentRow();
  if (!row) {
    // Closing leaves the stored id and progress and the stage list alone: the end report still
    // reads them, and the same chest continues where it was if it opens again.
    mCurrentChestState = PersonalTreasureChestState::Close;
    currentConfig.reset();
    mCurrentId = 0;
    return false;
  }
  mCurrentChestState = PersonalTreasureChestState::Open;
  currentConfig = *row;
  mCurrentId = row->ID;
  progressToMissionData = StagesOf(*row);
  // The stored id decides whether a chest is new. After a restart the same chest gets its row and
  // stages back here and keeps its progress.
  if (CurrentId() == row->ID) return false;

  UPlayerPrefs::SetInt(kCurrentId, row->ID);
  // Stages count from 1, so a fresh chest is at stage 1 with nothing in it.
  UPlayerPrefs::SetInt(kProgress, 1);
  UPlayerPrefs::SetInt(kProgressLength, 0);
  isNeedWindow = row->window == 1;
  // The old task goes first, since starting the new one overwrites the stored task id.
  TaskManager::Instance().RemoveTask(taskId);
  taskId = StartChestTask(*row, RunningSums(progressToMissionData), 0);
  // The new chest owes an end report of its own.
  UPlayerPrefs::SetBool(kFinishBQ, false);
  return true;
}

QDateTime PersonalTreasureChestManager::FinishTime() const {
  if (mCurrentChestState == PersonalTreasureChestState::Close || !currentConfig) return GameManager::Zero();
  return ReadTime(currentConfig->endTime);
}

bool PersonalTreasureChestManager::HasCompleted() const {
  // A complete chest is stored as one stage past the last: with 3 stages, progress 4 means
  // complete.
  return static_cast<int>(progressToMissionData.size()) < CurrentProgress();
}

bool PersonalTreasureChestManager::SliderCompleted() const {
  // `sliderProgress` is the stage before the level end was counted, so the level that fills the
  // last stage still gives false here and the next one gives true.
  return static_cast<int>(progressToMissionData.size()) < sliderProgress;
}

const MissionAmountToRewardsData* PersonalTreasureChestManager::GetCurrentMissionAmountAndPropRewards(
    int progressId) const {
  if (progressToMissionData.empty()) return nullptr;
  const int count = static_cast<int>(progressToMissionData.size());
  int number = 0;
  // With 3 stages, -1 at progress 4 gives the third stage, a progressId of 5 also the third, and 0
  // the first. The pointer holds until the stage list is replaced, as `RefreshState` does.
  if (progressId == -1) {
    number = std::max(CurrentProgress(), 1);
    if (HasCompleted()) number = count;
  } else {
    number = std::min(count, progressId);
  }
  number = std::clamp(number, 1, count);
  return &progressToMissionData[number - 1];
}

QString PersonalTreasureChestManager::GetCurrentChestBodyName(int progressId) const {
  const MissionAmountToRewardsData* stage = GetCurrentMissionAmountAndPropRewards(progressId);
  return stage ? stage->chestIcon : QString();
}

int PersonalTreasureChestManager::GetCurrentProgressTotalMissionAmount(int progressId) const {
  const MissionAmountToRewardsData* stage = GetCurrentMissionAmountAndPropRewards(progressId);
  return stage ? stage->missionAmount : 0;
}

std::vector<std::pair<int, int>> PersonalTreasureChestManager::GetCurrentProgressRewards(int progressId) const {
  const MissionAmountToRewardsData* stage = GetCurrentMissionAmountAndPropRewards(progressId);
  return stage ? stage->rewardIdToCounts : std::vector<std::pair<int, int>>{};
}

QString PersonalTreasureChestManager::GetCurrentChestDescription() const {
  if (!currentConfig) return {};
  if (HasCompleted()) return LocalLanguage::Item(kCompleteText);
  const QString parameter = currentConfig->missionPara == "-1" ? QString() : currentConfig->missionPara;
  return LocalLanguage::Item(currentConfig->description, GetCurrentProgressTotalMissionAmount(), parameter);
}

void PersonalTreasureChestManager::RefreshProgressData(int stage, int inStageAmount) {
  UPlayerPrefs::SetInt(kProgress, stage);
  UPlayerPrefs::SetInt(kProgressLength, inStageAmount);
  // The cloud copy gets the id held in memory, so `RefreshState` must have chosen the row before
  // this is called.
  PersonalTreasureChestSyncHelper::UpdatePersonalTreasureChestData(
      {.CurrentId = mCurrentId, .CurrentProgress = stage, .CurrentProgressLength = inStageAmount});
}

void PersonalTreasureChestManager::OnLevelSuccess() {
  // Set before the early return, so that after a level without an open chest the animations find
  // no gain and a closed state.
  sliderAmount = 0;
  sliderState = mCurrentChestState;
  if (mCurrentChestState == PersonalTreasureChestState::Close) return;
  TaskBase* task = TaskManager::Instance().GetTask(taskId);
  if (!task) {
    // The store lost the chest's task: count on from the stored progress with a task made anew.
    Log::Error(Format("PersonalTreasureChest: task {0} is missing, it is started again", taskId));
    // Rebuilds the total from the stored stage: with amounts 10 and 20, stage 2 holding 5 gives
    // 15. The second bound keeps a complete chest from reading past the list.
    int done = CurrentProgressLength();
    for (int stage = 1; stage < CurrentProgress() && stage <= std::ssize(progressToMissionData); ++stage) {
      done += progressToMissionData[stage - 1].missionAmount;
    }
    // An open state implies a chosen row, because `RefreshState` sets both together.
    taskId = StartChestTask(*currentConfig, RunningSums(progressToMissionData), done);
    task = TaskManager::Instance().GetTask(taskId);
    if (!task) return;
  }
  const int gain = task->GetTaskData(true).increasedSocre();
  int stage = CurrentProgress();
  const int inStage = CurrentProgressLength();
  // The slider fields keep the position from before any stage is paid, and the whole sum not yet
  // split into stages. They are set before the return for a complete chest, which
  // `SliderCompleted` relies on.
  sliderAmount = gain;
  sliderProgress = stage;
  sliderProgressLength = inStage;
  int remaining = inStage + gain;
  sliderRemainProgressLength = remaining;
  if (HasCompleted()) return;

  const int count = static_cast<int>(progressToMissionData.size());
  // The first gain of an untouched chest sends a report with 1 as the amount done, whatever the
  // gain. Afterwards the stage or the amount has moved on, so the condition no longer holds.
  if (gain > 0 && stage == 1 && inStage == 0) {
    BQAnalyReport::PutSoloReward(CurrentId(), 1, progressToMissionData[0].missionAmount, 1);
  }
  // One level can complete several stages. With amounts 5, 10 and 20, a stage 1 holding 3 and a
  // gain of 14, 17 remain: 5 and 10 are paid, and stage 3 starts with 2.
  while (stage <= count && remaining >= progressToMissionData[stage - 1].missionAmount) {
    const MissionAmountToRewardsData& data = progressToMissionData[stage - 1];
    PayStage(data);
    BQAnalyReport::PutSoloReward(CurrentId(), stage, data.missionAmount, data.missionAmount);
    remaining -= data.missionAmount;
    ++stage;
    // Stored after each payment, so that an interruption between two stages does not pay the
    // earlier one again. After the last stage this stores the number that marks completion.
    RefreshProgressData(stage, remaining);
  }
  if (stage <= count) RefreshProgressData(stage, remaining);
}

void PersonalTreasureChestManager::PayStage(const MissionAmountToRewardsData& stage) {
  PlayerData& player = DataManager::Player();
  for (const auto& [id, count] : stage.rewardIdToCounts) {
    // Medals have a table of their own with the times they were won; everything else goes to the
    // player's props.
    if (CommonMethod::GetItemType(id) == ItemType::Medal) {
      AddMedal(id, count);
    } else {
      player.AddProp(id, count, PropFrom::SoloReward, true, false, false);
    }
  }
}

void PersonalTreasureChestManager::AddMedal(int medalId, int count) {
  SQLite3Operate& db = DataManager::Instance().LocalSQLite3Operate();
  const QString now = GameManager::Instance().ServerTime().toUTC().toString("yyyy-MM-dd HH:mm:ss");
  std::optional<MedalOwned> medal = db.SelectTbyId<MedalOwned>(medalId);
  if (medal) {
    medal->Count += count;
    // The newest time stands first, joined by "&". One call adds one time, even for a count of 3.
    medal->PickTime = now + '&' + medal->PickTime;
  } else {
    medal = MedalOwned{.Id = medalId, .Count = count, .Extral = "-1", .PickTime = now};
  }
  db.UpdateOrInsert(*medal);
  AchivimentManager::Instance().UpdateMedalOwned(*medal);
  // The medal also reaches the cloud copy, as every other change of the owned medals does.
  AchivimentSyncHelper::UpdateMedalOwnedData(*medal);
}

void PersonalTreasureChestManager::PutFinishBQ() {
  const int p = CurrentProgress();
  const int c = HasCompleted() ? 1 : 0;
  // A complete chest stands one past its last stage, so it steps back by one: progress 4 of 3
  // reports stage 3 as fully done. Progress 2 with 5 of 20 reports stage 2, 20 and 5.
  const int stage = p - c;
  const int full =
      stage >= 1 && stage <= std::ssize(progressToMissionData) ? progressToMissionData[stage - 1].missionAmount : 0;
  const int done = c == 1 ? full : CurrentProgressLength();
  BQAnalyReport::PutSoloReward(CurrentId(), stage, full, done);
}

void PersonalTreasureChestManager::PutFinishBQOnce() {
  // The flag is shared with the check in `OnServerTime` and cleared when `RefreshState` starts a
  // new chest, so either place sends the report and the other then skips it.
  if (UPlayerPrefs::GetBool(kFinishBQ)) return;
  PutFinishBQ();
  UPlayerPrefs::SetBool(kFinishBQ, true);
}

void PersonalTreasureChestManager::LoadChestSyncData(const PersonalTreasureChestSyncData& data) {
  // Storing the id as well makes the next `RefreshState` take this chest as the known one and keep
  // the loaded progress. The row and stages in memory stay as they were until then.
  UPlayerPrefs::SetInt(kCurrentId, data.CurrentId);
  UPlayerPrefs::SetInt(kProgress, data.CurrentProgress);
  UPlayerPrefs::SetInt(kProgressLength, data.CurrentProgressLength);
  taskId = UPlayerPrefs::GetInt(kTaskId);
  TaskManager::Instance().RemoveTask(taskId);
  const auto row = std::ranges::find(tConfigs, data.CurrentId, &PersonalTreasureChestConfig::ID);
  // The rows come with the first server time; without a matching one the progress is kept but no
  // task is started.
  if (row == tConfigs.end()) return;
  const std::vector<MissionAmountToRewardsData> stages = StagesOf(*row);
  // The task needs the total over all stages, as in `OnLevelSuccess`: the finished stages plus
  // what the current one holds.
  int done = data.CurrentProgressLength;
  for (int stage = 1; stage < data.CurrentProgress && stage <= std::ssize(stages); ++stage) {
    done += stages[stage - 1].missionAmount;
  }
  taskId = StartChestTask(*row, RunningSums(stages), done);
}

}  // namespace zg
