#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "game/data/config/level_tables.h"
#include "game/data/records/daily_level_day_local_data.h"
#include "game/data/records/daily_level_local_data.h"

namespace zg::daily {

// The changes of the daily records. Each is written through to its table at once and queued for the cloud copy.

/// Only while no unlock date is stored.
void SetUnlockDate(DailyLevelLocalData& record, const QString& date);
/// Nothing at all when the date is the current one; else also clears the daily level's extra words.
void SetCurrentPlayDate(DailyLevelLocalData& record, const QString& date, bool bought);
/// The next pool, or pool 1 when the next one has no level.
void AddLevelRandomIndex(DailyLevelLocalData& record);
void AddAppearedLevel(DailyLevelLocalData& record, int levelId);
std::vector<int> GetAppearedLevels(const DailyLevelLocalData& record);
std::vector<LevelConfig> GetLevelsInCurrentRandomIndex(const DailyLevelLocalData& record);

/// "03/05/2024&100001&1".
QString ToString(const DailyLevelDayLocalData& day);
std::optional<DailyLevelDayLocalData> Parse(const QString& text);
void CompleteLevel(DailyLevelDayLocalData& day, int completedDays);

}  // namespace zg::daily
