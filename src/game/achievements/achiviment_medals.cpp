/*
 * Keeps the owned medals in a list with a running points total, and writes each gain to the local
 * database and the cloud copy as well. The list holds one record per medal id, and a new record
 * replaces the old one, so callers add the owned count first. Credited props and compensations
 * both end in `UpdateMedalOwned`, which corrects the total by the difference. A compensation also
 * moves the progress of the tasks that pay the medal, then restarts the manager.
 */
#include <QStringList>

#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/model/achiviment_tasks.h"
#include "game/achievements/model/achiviment_time.h"
#include "game/achievements/model/medal_records.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/cloud/achiviment_sync_helper.h"
#include "game/online/cloud/sync_records.h"

// The medals the player owns and their points.

namespace zg {

// The points come from the item's `Param1`; an id without an item config is worth 0.
int AchivimentManager::MedalPoints(int medalId) {
  const ItemConfig* item = DataManager::Instance().GetItemConfig(medalId);
  return item ? CommonMethod::TryParseInt(item->Param1) : 0;
}

void AchivimentManager::LoadMedals() {
  medalPoints_ = 0;
  ownMedals_.clear();
  SQLite3Operate& db = DataManager::Instance().LocalSQLite3Operate();
  for (const MedalOwned& medal : db.SelectArrayT<MedalOwned>()) {
    // Records without a positive id are deleted from the database too, so they don't come back at
    // the next load.
    if (medal.Id <= 0) {
      db.DeleteT(medal);
      continue;
    }
    ownMedals_.push_back(medal);
    medalPoints_ += medal.Count * MedalPoints(medal.Id);
  }
}

// The pointer leads into `ownMedals_`, so it must not be kept across `UpdateMedalOwned` or
// `LoadMedals`.
const MedalOwned* AchivimentManager::GetMedalOwned(int medalId) const {
  const auto found = std::ranges::find(ownMedals_, medalId, &MedalOwned::Id);
  return found == ownMedals_.end() ? nullptr : &*found;
}

int AchivimentManager::GetMedalCount(int medalId) const {
  const MedalOwned* medal = GetMedalOwned(medalId);
  return medal ? medal->Count : 0;
}

const BadgeLevelConfig* AchivimentManager::GetMedalLevelConfig(int count) {
  if (!badgeLevels_) badgeLevels_ = DataManager::Instance().SelectConfigArrayT<BadgeLevelConfig>();
  // Searching from the back finds the highest level only while the rows ascend by `NeedbadgeNum`:
  // with needs of 5, 10 and 20, a count of 12 gives the row of 10.
  for (auto level = badgeLevels_->rbegin(); level != badgeLevels_->rend(); ++level) {
    if (level->NeedbadgeNum <= count) return &*level;
  }
  return nullptr;
}

// Changes memory only; storing is up to the caller. `record` must not refer to an element of the
// list, as it is read after the erase.
void AchivimentManager::UpdateMedalOwned(const MedalOwned& record) {
  int before = 0;
  if (const auto found = std::ranges::find(ownMedals_, record.Id, &MedalOwned::Id); found != ownMedals_.end()) {
    before = found->Count;
    ownMedals_.erase(found);
  }
  ownMedals_.push_back(record);
  // Only the difference counts: going from 3 to 5 medals worth 10 points each adds 20.
  medalPoints_ += (record.Count - before) * MedalPoints(record.Id);
}

void AchivimentManager::AddMedal(int medalId, int amount) {
  QString times = AchivimentTime::ToRecordText(AchivimentTime::Now());
  int count = amount;
  if (const MedalOwned* owned = GetMedalOwned(medalId)) {
    count += owned->Count;
    // The newest time goes in front, with the earlier ones after it, separated by `&`.
    times += "&" + owned->PickTime;
  }
  const MedalOwned medal = MakeMedalOwned(medalId, count, times, "-1");
  DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(medal);
  UpdateMedalOwned(medal);
  // A medal credited as a prop belongs in the cloud copy like any other.
  AchivimentSyncHelper::UpdateMedalOwnedData(medal);
}

void AchivimentManager::CompensateMedal(const std::vector<MedalOwned>& medals) {
  if (medals.empty()) return;
  if (!started_) {
    // Kept for the start, which applies them: the server sends a compensation only once.
    waitingCompensation_.insert(waitingCompensation_.end(), medals.begin(), medals.end());
    return;
  }
  ApplyCompensation(medals);
}

void AchivimentManager::ApplyCompensation(std::vector<MedalOwned> list) {
  SQLite3Operate& db = DataManager::Instance().LocalSQLite3Operate();
  const QString time = AchivimentTime::ToRecordText(AchivimentTime::Now());
  // Expects the new total, not the gain, since the record replaces the one in the list.
  const auto store = [this, &db](const MedalOwned& medal) {
    db.UpdateOrInsert(medal);
    UpdateMedalOwned(medal);
    AchivimentSyncHelper::UpdateMedalOwnedData(medal);
  };

  const bool hasLogin = std::ranges::any_of(list, [](const MedalOwned& m) { return m.Id == kLoginMedalId; });
  if (AchivimentEndlessTask* login = GetAchivimentLoginTask(); hasLogin && login) {
    // The largest day number among the login entries wins, and it is at least 1.
    int n = 1;
    for (const MedalOwned& medal : list) {
      if (medal.Id == kLoginMedalId) n = std::max(n, CommonMethod::TryParseInt(medal.Extral));
    }
    const std::vector<int> positions = login->GetAllRawardPos(n);
    if (const int k = static_cast<int>(positions.size()); k > 0) {
      // The count is set from the reward positions and not added to the owned one: three positions
      // for `n` make three medals, whatever was owned.
      login->Progress().UpdateValue(k, k, time, n);
      AchivimentSyncHelper::UpdateAchivimentProgressData(login->Id(), login->Progress().ToSyncData());
      store(MakeMedalOwned(kLoginMedalId, k, time, QString::number(positions.back())));
    }
    // Removed so that the last loop doesn't credit them again. Without a login task they stay and
    // are added there like other medals.
    std::erase_if(list, [](const MedalOwned& m) { return m.Id == kLoginMedalId; });
  }

  for (const auto& [id, task] : active_) {
    if (!task->IsEndless() || task->taskType() == TaskType::Task_Login) continue;
    const int m = task->GetMedalRewardId();
    if (m <= 0) continue;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
      if (entry->Id != m || entry->Count <= 0) continue;
      auto* endless = static_cast<AchivimentEndlessTask*>(task.get());
      const int c = entry->Count + GetMedalCount(m);
      // The reward index counts from 0: 2 owned and 3 compensated make `c` 5, so the progress is
      // that of index 4.
      const int counter = endless->CalcRealProgressByRewardIndex(c - 1);
      endless->Progress().UpdateValue(c, c, time, counter);
      AchivimentSyncHelper::UpdateAchivimentProgressData(endless->Id(), endless->Progress().ToSyncData());
      store(MakeMedalOwned(m, c, time, QString::number(counter)));
      break;
    }
    std::erase_if(list, [m](const MedalOwned& medal) { return medal.Id == m && medal.Count > 0; });
  }

  for (const MedalOwned& medal : list) {
    if (medal.Id <= 0 || medal.Count <= 0) continue;
    // The owned count is read anew for each entry, so repeated ids add up: 1 owned with entries of
    // 2 and 3 gives 3, then 6.
    store(MakeMedalOwned(medal.Id, medal.Count + GetMedalCount(medal.Id), time, "-1"));
  }
  UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2);
  // The restart stays last, as the loops above still use the active tasks.
  ShutDown();
  StartUp();
}

}  // namespace zg
