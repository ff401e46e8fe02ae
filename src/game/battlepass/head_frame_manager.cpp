/*
 * Keeps the player's avatar frames as one list of tasks and stores it on the device and, in a
 * shorter form, in the cloud. InitData builds the list by merging the stored archive with the
 * config rows, and the other methods work on the result. Progress arrives two ways: CheckTask
 * compares player-wide counters with the targets, while ChipTask adds chips to one frame. Both
 * only make a frame ready, and WearHeadFrame takes it from there. These three save after a change
 * of state, and a finished cloud sync lays the cloud's states over the rebuilt list.
 */
#include "game/battlepass/head_frame_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/json.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/bq_get_reward_report_data.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/events/daily/daily_manager.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/sync_records.h"
#include "game/tournament/run/champship.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/reward/ui_prop.h"

namespace zg {
namespace {

using State = HeadFrameTaskState;
using Kind = HeadFrameTaskType;

// Kind and state are stored as plain numbers, so the order of both enums is part of the stored
// format: moving an enumerator would change what records already written mean.
Json ToJson(const TaskInfoCell& task) {
  return Json{{"taskFrameId", task.taskFrameId},
              {"taskChipId", task.taskChipId},
              {"taskType", static_cast<int>(task.taskType)},
              {"taskState", static_cast<int>(task.taskState)},
              {"taskChipNum", task.taskChipNum},
              {"completeXnum", task.completeXnum},
              {"targetChipSynthetiseNum", task.targetChipSynthetiseNum},
              {"targetLevelNum", task.targetLevelNum},
              {"targetLoginDays", task.targetLoginDays},
              {"targetDailyCompleteDays", task.targetDailyCompleteDays},
              {"targetMedalNum", task.targetMedalNum},
              {"targetTrophyNum", task.targetTrophyNum},
              {"targetTourScore", task.targetTourScore},
              {"unlockDes", task.unlockDes},
              {"targetXNum", task.targetXNum}};
}

// Clamped to the four declared states before the cast: a stored 7 reads as 3, E_Selected, and -1
// as 0, E_NotUnlocked.
State ReadState(const Json& json) { return static_cast<State>(std::clamp(JsonInt(json, "taskState"), 0, 3)); }

// The inverse of ToJson. A field has to be added to both, or its value is lost at the next load.
TaskInfoCell FromJson(const Json& json) {
  TaskInfoCell task;
  task.taskFrameId = JsonText(json, "taskFrameId");
  task.taskChipId = JsonText(json, "taskChipId");
  // The upper bound is the last of the seven kinds and has to grow with the enum.
  task.taskType = static_cast<Kind>(std::clamp(JsonInt(json, "taskType"), 0, 6));
  task.taskState = ReadState(json);
  task.taskChipNum = JsonInt(json, "taskChipNum");
  task.completeXnum = JsonInt(json, "completeXnum");
  task.targetChipSynthetiseNum = JsonInt(json, "targetChipSynthetiseNum");
  // A missing target falls back to -1, which CheckTask takes as not asked for, so a record without
  // the key does not hold its frame back.
  task.targetLevelNum = JsonInt(json, "targetLevelNum", -1);
  task.targetLoginDays = JsonInt(json, "targetLoginDays", -1);
  task.targetDailyCompleteDays = JsonInt(json, "targetDailyCompleteDays", -1);
  task.targetMedalNum = JsonInt(json, "targetMedalNum", -1);
  task.targetTrophyNum = JsonInt(json, "targetTrophyNum", -1);
  task.targetTourScore = JsonInt(json, "targetTourScore", -1);
  task.unlockDes = JsonText(json, "unlockDes");
  task.targetXNum = JsonInt(json, "targetXNum");
  return task;
}

// Copies what the row asks but leaves kind, shown target, state and progress alone, so it can be
// run over a stored task without resetting the player.
void TakeTargets(TaskInfoCell& task, const HeadFrameConfig& row) {
  task.targetChipSynthetiseNum = row.ChipSynthetiseNum;
  task.targetLevelNum = row.LevelNum;
  task.targetLoginDays = row.LoginDays;
  task.targetDailyCompleteDays = row.DailyCompleteDays;
  task.targetMedalNum = row.MedalNum;
  task.targetTrophyNum = row.TrophyNum;
  task.targetTourScore = row.TourScore;
  task.unlockDes = row.UnlockDes;
}

// The ids are joined by spaces. Empty parts are skipped because splitting an empty text would
// otherwise count as one level.
int CompletedDailyLevels() {
  return static_cast<int>(DailyManager::Instance().GetCompleteLevelIDs().split(' ', Qt::SkipEmptyParts).size());
}

}  // namespace

// The kind stays E_CHIP unless a counter target replaces it, and the last target that is set wins.
// A row with LevelNum 50 and LoginDays 7 becomes an E_LOGINDAYS task that shows 7, while CheckTask
// still asks for both.
TaskInfoCell TaskInfoCell::FromRow(const HeadFrameConfig& row) {
  TaskInfoCell task;
  task.taskFrameId = row.FrameID;
  task.taskChipId = row.ChipID;
  TakeTargets(task, row);
  // The text "-1" marks a row without chips. A counter target found below overwrites this number.
  if (row.ChipID != "-1") task.targetXNum = row.ChipSynthetiseNum;
  const std::array<std::pair<Kind, int>, 6> targets{{{Kind::E_LEVELNUM, row.LevelNum},
                                                     {Kind::E_LOGINDAYS, row.LoginDays},
                                                     {Kind::E_DAILYCOMPLETEDAYS, row.DailyCompleteDays},
                                                     {Kind::E_MEDALNUM, row.MedalNum},
                                                     {Kind::E_TROPHYNUM, row.TrophyNum},
                                                     {Kind::E_TOURSCORE, row.TourScore}}};
  for (const auto& [kind, target] : targets) {
    if (target == -1) continue;
    task.taskType = kind;
    task.targetXNum = target;
  }
  return task;
}

// Hooks the frames into code that does not know this class: the row lookup, the owner of chip
// props, the reward cell's counter and the events.
void HeadFrameManager::Init() {
  CommonMethod::SetHeadFrameRows([] {
    // Existing() can give null, and the lookup then sees no rows.
    HeadFrameManager* frames = Existing();
    return frames ? frames->HeadFrameTaskConfigs() : std::span<const HeadFrameConfig>();
  });
  DataManager::Player().SetItemOwner(PlayerData::ItemOwnerKind::HeadFrameChip, &CommonMethod::IsHeadFrameChip,
                                     [](int id, int amount, PropFrom from) {
                                       // Props that IsHeadFrameChip accepts end up here; the chip
                                       // id is turned into its frame id because tasks are looked
                                       // up by frame.
                                       Instance().ChipTask(ToText(CommonMethod::GetFrameIDByChipID(id)), amount, from);
                                     });
  UIProp::SetChipCounter(ItemType::HeadFrame, [](int frameId) {
    HeadFrameManager& frames = Instance();
    const int needed = frames.GetTargetNumByFrameID(ToText(frameId));
    // Collected is worked out backwards from what is left: 10 needed and 7 left give 3. For a
    // frame past the locked state nothing is left, so the cell shows 10 of 10; an unknown frame
    // shows 0 of 0.
    return ChipProgress{.collected = needed - frames.GetLeftNumByFrameID(ToText(frameId)), .needed = needed};
  });
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &HeadFrameManager::InitData);
  EventDispatcher::AddEventListener(EventKey::E_HeadFrameCheckTask, this, &HeadFrameManager::CheckTask);
  EventDispatcher::AddEventListener(EventKey::E_FIREBASE_SYNC_SUCCESS, this, &HeadFrameManager::OnFirebaseSyncSuccess);
  // Fills the list at once, so that it does not depend on one of the events above arriving.
  InitData();
}

// Can run again at any time, but it replaces the list from storage: changes that were not saved
// are dropped and pointers from Task become invalid. It does not save what it merges; that waits
// for the next save.
void HeadFrameManager::InitData() {
  HeadFrameArchiveCacheData = GetHeadFrameArchiveCacheData().value_or(HeadFrameArchiveCache{});
  configs_ = DataManager::Instance().SelectConfigArrayT<HeadFrameConfig>({{"Id", ">=", 0}});
  for (const HeadFrameConfig& row : configs_) {
    if (TaskInfoCell* task = Task(row.FrameID)) {
      // A stored task keeps its kind, shown target, state and progress. Only a chip task follows its row's chip
      // need, which the chips are counted against: a lowered need that the chips collected already meet is done.
      TakeTargets(*task, row);
      // Built anew to learn the row's present chip need. Both kinds must be chips, as otherwise a
      // chip need and a counter target would be mixed.
      const TaskInfoCell fresh = TaskInfoCell::FromRow(row);
      if (task->taskType == Kind::E_CHIP && fresh.taskType == Kind::E_CHIP) {
        // With 6 chips collected, a need lowered from 10 to 5 makes a locked frame ready at once.
        // A need raised from 10 to 12 only moves the target.
        const int before = std::exchange(task->targetXNum, fresh.targetXNum);
        if (task->targetXNum < before && task->taskState == State::E_NotUnlocked &&
            task->completeXnum >= task->targetXNum) {
          task->taskState = State::E_ToBeUnlocked;
        }
      }
    } else {
      // May move the whole vector, so no task pointer can be kept across turns of this loop.
      HeadFrameArchiveCacheData.taskList.push_back(TaskInfoCell::FromRow(row));
    }
  }
}

// Linear search that gives the first match or null. The pointer goes straight into the vector and
// lasts only until the list grows or is replaced.
TaskInfoCell* HeadFrameManager::Task(const QString& frameId) {
  auto& tasks = HeadFrameArchiveCacheData.taskList;
  const auto found = std::ranges::find(tasks, frameId, &TaskInfoCell::taskFrameId);
  return found == tasks.end() ? nullptr : &*found;
}

void HeadFrameManager::CheckTask() {
  const AchivimentManager& achievements = AchivimentManager::Instance();
  // The order matters twice: the checks below pick the counters by index, so each place has to
  // stay paired with its target.
  const std::array<std::pair<Kind, int>, 6> counters{
      {{Kind::E_LEVELNUM, CommonMethod::GetLatestLevelNumber() - 1},
       {Kind::E_LOGINDAYS, achievements.GetAchivimentLoginDays()},
       {Kind::E_DAILYCOMPLETEDAYS, CompletedDailyLevels()},
       {Kind::E_MEDALNUM, achievements.MedalOwnedPoint()},
       {Kind::E_TROPHYNUM, UPlayerPrefs::GetInt(TournamentSeasonManager::kTotalCrownCount)},
       {Kind::E_TOURSCORE, UPlayerPrefs::GetInt(Champship::kHighestScore)}}};
  // A target of -1 asks nothing and counts as met.
  const auto met = [](int counter, int target) { return target == -1 || counter >= target; };
  bool changed = false;
  for (TaskInfoCell& task : HeadFrameArchiveCacheData.taskList) {
    for (const auto& [kind, counter] : counters) {
      // Refreshed for frames already past the locked state too. The value is not saved by itself,
      // since it can be read again from its source.
      if (task.taskType == kind) task.completeXnum = counter;
    }
    // Chip tasks are left to ChipTask. Most of their targets may be -1, so the test below could
    // otherwise unlock them without chips.
    if (task.taskState != State::E_NotUnlocked || task.taskType == Kind::E_CHIP) continue;
    // Each target the row sets must be met, not just the one on show: level 50 reached with 5 of 7
    // login days leaves the frame locked.
    if (met(counters[0].second, task.targetLevelNum) && met(counters[1].second, task.targetLoginDays) &&
        met(counters[2].second, task.targetDailyCompleteDays) && met(counters[3].second, task.targetMedalNum) &&
        met(counters[4].second, task.targetTrophyNum) && met(counters[5].second, task.targetTourScore)) {
      task.taskState = State::E_ToBeUnlocked;
      changed = true;
    }
  }
  // Saving also queues an upload, so it is skipped when no state moved.
  if (changed) SaveHeadFrameArchiveCacheData();
}

// Adds chips to a locked chip task. Chips for an unknown frame, a counter frame or one no longer
// locked change nothing and are not reported.
void HeadFrameManager::ChipTask(const QString& frameId, int chips, PropFrom from) {
  bool matched = false;
  for (TaskInfoCell& task : HeadFrameArchiveCacheData.taskList) {
    if (task.taskState != State::E_NotUnlocked || task.taskType != Kind::E_CHIP || task.taskFrameId != frameId)
      continue;
    matched = true;
    // The surplus is kept in the counter but not in the report: 8 chips plus 5 against a need of
    // 10 give 13 here, while 10 is reported.
    task.completeXnum += chips;
    const bool done = task.completeXnum >= task.targetXNum;
    if (done) task.taskState = State::E_ToBeUnlocked;
    // The report carries the running total rather than the chips just added, and names the frame
    // only when this call completed it.
    BQGetRewardReportData report(from);
    report.chipId = task.taskChipId;
    report.chipNum = done ? task.targetXNum : task.completeXnum;
    if (done) report.frameId = task.taskFrameId;
    BQAnalyReport::PutGetreward_new(report);
  }
  if (matched) SaveHeadFrameArchiveCacheData();
}

void HeadFrameManager::WearHeadFrame(int frameId) {
  const QString id = QString::number(frameId);
  const TaskInfoCell* found = Task(id);
  // Only a frame that is ready to be taken goes on; any other state leaves the list and the worn
  // key untouched.
  if (!found || found->taskState != State::E_ToBeUnlocked) return;
  for (TaskInfoCell& task : HeadFrameArchiveCacheData.taskList) {
    // The old frame steps down to owned in the same pass that marks the new one, which keeps a
    // single worn frame on the list.
    if (task.taskState == State::E_Selected) task.taskState = State::E_Unlocked;
    if (task.taskFrameId == id) task.taskState = State::E_Selected;
  }
  SaveHeadFrameArchiveCacheData();
  // The key is written before the event, so listeners that read it find the new frame.
  DataManager::Instance().SetString(kWornKey, id);
  EventDispatcher::TriggerEvent(EventKey::E_RefreshHeadFrameIcon);
}

bool HeadFrameManager::HasTobeUnlockFrame() const {
  return std::ranges::any_of(HeadFrameArchiveCacheData.taskList,
                             [](const TaskInfoCell& task) { return task.taskState == State::E_ToBeUnlocked; });
}

int HeadFrameManager::GetLeftNumByFrameID(const QString& frameId) {
  const TaskInfoCell* task = Task(frameId);
  if (!task || task->taskState != State::E_NotUnlocked) return 0;
  // A counter task keeps the target it was made with while its row asks more, so it can be past that target and
  // still locked: nothing is left to show then, not a negative count.
  return std::max(0, task->targetXNum - task->completeXnum);
}

// Past the locked state the full target is returned, so a surplus such as 13 of 10 shows as 10.
int HeadFrameManager::GetCompleteNumByFrameID(const QString& frameId) {
  const TaskInfoCell* task = Task(frameId);
  if (!task) return 0;
  return task->taskState != State::E_NotUnlocked ? task->targetXNum : task->completeXnum;
}

int HeadFrameManager::GetTargetNumByFrameID(const QString& frameId) {
  const TaskInfoCell* task = Task(frameId);
  return task ? task->targetXNum : 0;
}

// The one way to store the list: archive first, then the cloud form. The returned reference is the
// live list, not a copy.
HeadFrameArchiveCache& HeadFrameManager::SaveHeadFrameArchiveCacheData() {
  Json tasks = Json::array();
  for (const TaskInfoCell& task : HeadFrameArchiveCacheData.taskList) tasks.push_back(ToJson(task));
  UPlayerPrefs::SetString(kArchiveKey, DumpJson(Json{{"taskList", tasks}}));
  UploadFireBase();
  return HeadFrameArchiveCacheData;
}

// Progress stays on the device; the cloud form holds just the id and state of each frame.
void HeadFrameManager::UploadFireBase() {
  Json tasks = Json::array();
  for (const TaskInfoCell& task : HeadFrameArchiveCacheData.taskList) {
    tasks.push_back(Json{{"taskFrameId", task.taskFrameId}, {"taskState", static_cast<int>(task.taskState)}});
  }
  // FillFireBaseData reads this same key after a sync, so both have to agree on its shape.
  UPlayerPrefs::SetString(kCloudFormKey, DumpJson(Json{{"taskList", tasks}}));
  FirebaseSyncManager::Instance().UploadLocalUserBaseData(UserBase::KEY_HEADFRAME,
                                                          UPlayerPrefs::GetString(kCloudFormKey));
}

// Stored text that is not a record of ours counts as absent, so the list is rebuilt from the rows.
std::optional<HeadFrameArchiveCache> HeadFrameManager::GetHeadFrameArchiveCacheData() {
  // No value means that nothing usable is stored, which InitData turns into an empty list and then
  // fills from the rows.
  if (!UPlayerPrefs::HasKey(kArchiveKey)) return std::nullopt;
  const std::optional<Json> json = ParseJson(UPlayerPrefs::GetString(kArchiveKey));
  if (!json || !json->is_object()) return std::nullopt;
  HeadFrameArchiveCache archive;
  for (const Json& task : JsonArray(*json, "taskList")) {
    if (task.is_object()) archive.taskList.push_back(FromJson(task));
  }
  return archive;
}

// Only the states travel: a frame that the cloud does not name keeps the device's state, even a second worn one.
void HeadFrameManager::FillFireBaseData() {
  if (!UPlayerPrefs::HasKey(kCloudFormKey)) return;
  const std::optional<Json> json = ParseJson(UPlayerPrefs::GetString(kCloudFormKey));
  if (!json || JsonArray(*json, "taskList").empty()) return;
  for (const Json& entry : JsonArray(*json, "taskList")) {
    // The cloud's state replaces the device's even when it is an earlier one. Entries for frames
    // not on the list are passed over.
    if (TaskInfoCell* task = Task(JsonText(entry, "taskFrameId"))) task->taskState = ReadState(entry);
  }
  // Stores the merged list as the new archive and sends it up again, so device and cloud end with
  // the same states.
  SaveHeadFrameArchiveCacheData();
}

// Whether or not the cloud named any frame, the worn frame's key (the first worn in list order) and the avatars follow
// the list as it now stands.
void HeadFrameManager::OnFirebaseSyncSuccess() {
  // Has to come first: the cloud's states can only be laid on tasks that are already on the list.
  InitData();
  FillFireBaseData();
  const auto& tasks = HeadFrameArchiveCacheData.taskList;
  // With no worn frame on the list the key keeps its former value.
  if (const auto worn = std::ranges::find(tasks, State::E_Selected, &TaskInfoCell::taskState); worn != tasks.end()) {
    DataManager::Instance().SetString(kWornKey, worn->taskFrameId);
  }
  EventDispatcher::TriggerEvent(EventKey::E_RefreshHeadFrameIcon);
  EventDispatcher::TriggerEvent(EventKey::E_RefreshHeadFrameFirebaseData);
}

}  // namespace zg
