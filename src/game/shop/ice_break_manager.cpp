/*
 * Offers each ice-break row once, at the level it names, by raising E_ShowGift with its product.
 * ShowIceBreakBundle picks the row, and Record notes it in showedIds, the stored list and the
 * cloud. SyncFirebaseIcebreakFlag goes the other way and replaces both local copies. Init has to
 * run first, since an empty config list ends the call before a row is sought.
 */
#include "game/shop/ice_break_manager.h"

#include <algorithm>

#include "game/analytics/first_report_utility.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/sync_records.h"
#include "game/shop/offers/offer_rules.h"

namespace zg {

void IceBreakManager::Init() {
  showedIds = offers::ReadShownList(kShownKey);
  iceBreakConfigs = DataManager::Instance().SelectConfigArrayT<IceBreakConfig>({{"Id", ">=", 0}});
}

void IceBreakManager::ShowIceBreakBundle(bool isLevelStart, int levelId) {
  if (!offers::GateOpen()) return;
  if (iceBreakConfigs.empty()) {
    Log::Error("iceBreakConfigs == null");
    return;
  }
  // The first match in table order wins. The level must be equal, not merely reached.
  const auto row = std::ranges::find_if(iceBreakConfigs, [&](const IceBreakConfig& config) {
    return std::ranges::find(showedIds, config.Id) == showedIds.end() && config.Level == levelId &&
           offers::TagListed(config.TagId);
  });
  if (row == iceBreakConfigs.end()) return;
  if (isLevelStart) {
    // A balance equal to Coins is enough: 100 coins against a row of 100 brings no offer, and the
    // row stays unrecorded for a later call.
    if (DataManager::Player().GetBalance() >= row->Coins) return;
    Record(*row);
    FirstReportUtility::FirstReportPoint(FirstReport::zq_offer_first);
  } else {
    Record(*row);
  }
  EventDispatcher::TriggerEvent(EventKey::E_ShowGift, row->ProductID);
}

void IceBreakManager::Record(const IceBreakConfig& row) {
  offers::AppendShown(kShownKey, showedIds, row.Id);
  // Uploads the text that AppendShown has just stored, so it must come second.
  FirebaseSyncManager::Instance().UploadLocalUserBaseData(UserBase::KEY_ICE_BREAK_FLAG,
                                                          DataManager::Instance().GetString(kShownKey).toStdString());
}

void IceBreakManager::SyncFirebaseIcebreakFlag(const QString& flag) {
  DataManager::Instance().SetString(kShownKey, flag);
  showedIds = offers::ReadShownList(kShownKey);
}

}  // namespace zg
