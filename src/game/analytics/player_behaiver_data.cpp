/*
 * Keeps the player's purchases and login days in memory and mirrors them in the local database.
 * Init() has to run first, as it fills the containers that the other methods read and extend. A
 * purchase then goes to the list, the table and the cloud, while a cloud sync replaces both the
 * list and the table. The total cost is worked out from memory alone.
 */
#include "game/analytics/player_behaiver_data.h"

#include <QUuid>
#include <algorithm>
#include <limits>
#include <numeric>

#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/records/player_login_data.h"
#include "game/data/records/user_pay_data.h"
#include "game/online/cloud/firebase_sync_manager.h"

namespace zg {
namespace {

constexpr int kOrderRecorded = 1;

SQLite3Operate& Database() { return DataManager::Instance().LocalSQLite3Operate(); }

/// Of two records with one guid the first stays.
std::vector<PlayerPayData> WithoutRepeats(const std::vector<PlayerPayData>& records) {
  std::vector<PlayerPayData> kept;
  for (const PlayerPayData& record : records) {
    if (std::ranges::find(kept, record.Guid, &PlayerPayData::Guid) == kept.end()) kept.push_back(record);
  }
  return kept;
}

}  // namespace

void PlayerBehaiverData::Init() {
  // A purchase stored twice would otherwise count twice in PlayerCost().
  userPayDatas_ = WithoutRepeats(Database().SelectArrayT<PlayerPayData>());

  // Cleared first, so that a second Init() does not double the older purchases.
  oldUserPayCents_.clear();
  if (Database().TableExists(UserPayData::kTable)) {
    for (const auto& [index, purchase] : Database().SelectDictT<UserPayData>())
      oldUserPayCents_.push_back(purchase.UsCents);
  }

  loginDays_.clear();
  for (const PlayerLoginData& login : Database().SelectArrayT<PlayerLoginData>()) loginDays_.insert(login.DayTime);
  PlayerLogin();
  // A game left open past midnight gets its new day when it is resumed.
  EventDispatcher::AddEventListener(EventKey::E_ApplicationResume, this, &PlayerBehaiverData::PlayerLogin);
}

void PlayerBehaiverData::PlayerLogin() {
  const QString today = GameManager::Instance().ServerTime().toString(ConfigData::TIME_TYPE_DAY_S);
  if (loginDays_.contains(today)) return;
  loginDays_.insert(today);
  Database().InsertT(PlayerLoginData{.DayTime = today});
}

PlayerPayData PlayerBehaiverData::UserBuy(const QString& productId, int price) {
  PlayerPayData record(QUuid::createUuid().toString(QUuid::WithoutBraces), productId, price, "unknown", kOrderRecorded);
  userPayDatas_.push_back(record);
  Database().InsertT(record);
  FirebaseSyncManager::Instance().InsertIapData(record.Guid, record);
  return record;
}

void PlayerBehaiverData::SyncFirebaseData(const std::vector<PlayerPayData>& records) {
  userPayDatas_ = WithoutRepeats(records);
  for (PlayerPayData& record : userPayDatas_) {
    if (record.OrderState == 0) record.OrderState = PlayerPayData::kCompleted;
  }
  // The insert runs only when the delete has succeeded. The list in memory has already changed by
  // then, whatever the database does.
  Database().Transaction(
      [this] { return Database().DeleteAllT<PlayerPayData>() && Database().InsertAllT(userPayDatas_); });
}

int PlayerBehaiverData::PlayerCost() const {
  // Summed in 64 bits because the total can pass the int range; 3,000,000,000 cents comes out as
  // 2,147,483,647.
  qint64 cents = std::accumulate(oldUserPayCents_.begin(), oldUserPayCents_.end(), qint64{0});
  for (const PlayerPayData& record : userPayDatas_) cents += record.UsCents;
  return static_cast<int>(std::min<qint64>(cents, std::numeric_limits<int>::max()));
}

}  // namespace zg
