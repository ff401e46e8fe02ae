/*
 * Builds one reward row in two steps. The constructor takes the source name and the player's
 * balances, then one `AddProp` call for each rewarded prop writes the received amount into the
 * field of its kind. Nothing here reads the balances a second time, so the left-over fields keep
 * the values from construction however many props follow.
 */
#include "game/analytics/bq_get_reward_report_data.h"

#include "game/core/common_method.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/item_type.h"
#include "game/data/player/player_data.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/events/chest/personal_treasure_chest_manager.h"

namespace zg {

BQGetRewardReportData::BQGetRewardReportData(PropFrom from)
    : source(PropFromName(from)),

      leftLimitItme(TimeLimitPropManager::Instance().GetRemainSeconds(ConfigData::TIME_LIMIT_HINT_ID1)),
      leftCoin(DataManager::Player().GetPropCount(ConfigData::GOLD_ID)),
      leftShuffle(DataManager::Player().GetPropCount(ConfigData::SHUFFLE_ID)),
      leftHint1(DataManager::Player().GetPropCount(ConfigData::HINT_ID1)),
      leftHint2(DataManager::Player().GetPropCount(ConfigData::HINT_ID2)),
      leftBeehint(DataManager::Player().GetBee()) {
  // Puts the current chest's id behind the name, so that solo rewards can be told apart by chest:
  // id 3 adds "_3".
  if (from == PropFrom::SoloReward)
    source += Format("_{0}", UPlayerPrefs::GetInt(PersonalTreasureChestManager::kCurrentId));
}

void BQGetRewardReportData::AddProp(int id, int count) {
  constexpr int kSecondsPerMinute = 60;
  switch (CommonMethod::GetItemType(id)) {
    case ItemType::Gold:
      getCoin = count;
      break;
    case ItemType::Shuffle:
      getShuffle = count;
      break;
    case ItemType::Hint1:
      getHint1 = count;
      break;
    case ItemType::Hint2:
      getHInt2 = count;
      break;
    case ItemType::LimitHint1:
      // The count is in minutes and the field in seconds, the unit of the remaining time read in
      // the constructor: 15 becomes 900.
      limitItem = count * kSecondsPerMinute;
      break;
    case ItemType::BeeHint:
      getBeehint = count;
      break;
    default:
      break;
  }
}

}  // namespace zg
