/*
 * Changes and converts the daily records on behalf of DailyManager. A setter alters the record it
 * is given, writes it to the local database and then hands the changed values to the cloud helper,
 * so the three stay in step only if callers do not write the fields directly. Used levels and day
 * records are kept as texts joined with '&'.
 */
#include "game/events/daily/daily_records.h"

#include <QStringList>

#include "engine/base/text.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/cloud/daily_sync_helper.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/sync_records.h"

namespace zg::daily {
namespace {

void Store(const DailyLevelLocalData& record) { DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(record); }

}  // namespace

// The first date wins; a later call changes nothing.
void SetUnlockDate(DailyLevelLocalData& record, const QString& date) {
  if (!record.UnlockDate.isEmpty()) return;
  record.UnlockDate = date;
  Store(record);
  DailySyncHelper::UpdateDailyData("UnlockDate", date);
}

void SetCurrentPlayDate(DailyLevelLocalData& record, const QString& date, bool bought) {
  // Setting the same date again keeps its bought flag and the extra words collected so far; a
  // change of date clears those words.
  if (record.CurrentPlayDate == date) return;
  record.CurrentPlayDate = date;
  record.CurrentLevelIsBuy = bought;
  Store(record);
  DataManager::Player().ClearDailyLevelExtraWord();
  DailySyncHelper::UpdateDailyData("PlayDate", date);
  DailySyncHelper::UpdateDailyData("IsPay", bought);
}

std::vector<LevelConfig> GetLevelsInCurrentRandomIndex(const DailyLevelLocalData& record) {
  // ChapterId serves as the random index here, among the levels from the daily start id upwards.
  return DataManager::Instance().LevelCfgSQL().SelectArrayT<LevelConfig>(
      {{"Id", ">=", ConfigData::DAILY_GAME_START_ID}, {"ChapterId", "=", record.LevelRandomIndex}});
}

void AddLevelRandomIndex(DailyLevelLocalData& record) {
  ++record.LevelRandomIndex;
  record.AppearedLevels.clear();
  // Past the last index it wraps to 1, not 0: if 3 is the last with levels, 4 is empty and becomes
  // 1. Index 0, which is played in order, is thus not revisited.
  if (GetLevelsInCurrentRandomIndex(record).empty()) record.LevelRandomIndex = 1;
  Store(record);
  DailySyncHelper::UpdateDailyData("RandomIndex", record.LevelRandomIndex);
  DailySyncHelper::UpdateDailyData("AppearedLevel", record.AppearedLevels);
}

// Adding 12 and then 15 to an empty list gives "12" and then "12&15", which GetAppearedLevels
// splits again.
void AddAppearedLevel(DailyLevelLocalData& record, int levelId) {
  if (!record.AppearedLevels.isEmpty()) record.AppearedLevels += '&';
  record.AppearedLevels += QString::number(levelId);
  Store(record);
  DailySyncHelper::UpdateDailyData("AppearedLevel", record.AppearedLevels);
}

std::vector<int> GetAppearedLevels(const DailyLevelLocalData& record) {
  return CommonMethod::TryParseListInt(record.AppearedLevels, '&');
}

// Gives texts such as "03/09/2025&12&1"; the date has slashes only, so '&' can separate the parts.
QString ToString(const DailyLevelDayLocalData& day) {
  return Format("{0}&{1}&{2}", day.Date, day.LevelID, day.Completed ? 1 : 0);
}

// Reverses ToString. Fewer than three parts are refused, further ones are ignored, and a flag
// other than 1 means not completed.
std::optional<DailyLevelDayLocalData> Parse(const QString& text) {
  if (text.isEmpty()) {
    Log::Error("DailyLevelDayLocalData.Parse: pDataString is null!");
    return std::nullopt;
  }
  const QStringList parts = text.split('&');
  if (parts.size() < 3) {
    Log::Error("DailyLevelDayLocalData.Parse: tSplit.Length < 3");
    return std::nullopt;
  }
  DailyLevelDayLocalData day;
  day.Date = parts[0];
  day.LevelID = CommonMethod::TryParseInt(parts[1]);
  day.Completed = CommonMethod::TryParseInt(parts[2]) == 1;
  return day;
}

// completedDays must already include this day, so the caller marks it before counting.
void CompleteLevel(DailyLevelDayLocalData& day, int completedDays) {
  day.Completed = true;
  DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(day);
  DailySyncHelper::UpdateDailyDayData(day.Date, ToString(day));
  FirebaseSyncManager::Instance().UploadLocalUserBaseData(UserBase::KEY_DAILY, completedDays);
}

}  // namespace zg::daily
