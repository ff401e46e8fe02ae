#include "game/online/cloud/module_sync_helpers.h"

namespace zg {

// PENDING(online)
void DailySyncHelper::UpdateDailyData(const QString& /*path*/, const Json& /*value*/) {}
// PENDING(online)
void DailySyncHelper::UpdateDailyDayData(const DailyLevelDayLocalData& /*day*/) {}
// PENDING(online)
void PersonalTreasureChestSyncHelper::UpdatePersonalTreasureChestData(const PersonalTreasureChestSyncData& /*data*/) {}

// PENDING(online)
void AchivimentSyncHelper::UpdateMedalOwnedData(const MedalOwned& /*medal*/) {}
// PENDING(online)
void DailyRewardSyncHelper::UpdateDailyReward(const DailyRewardSyncData& /*data*/) {}
// PENDING(online)
void DailyRewardSyncHelper::UpdateIsGetDailyReward(int /*value*/) {}

}  // namespace zg
