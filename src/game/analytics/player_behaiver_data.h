#pragma once

#include <QSet>
#include <QString>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/records/player_pay_data.h"

namespace zg {

/// The player's purchases, and the days on which the game was played.
class PlayerBehaiverData : public Singleton<PlayerBehaiverData> {
 public:
  void Init();

  /// Records the server's date, once.
  void PlayerLogin();
  [[nodiscard]] int GetPlayerLoginDays() const { return static_cast<int>(loginDays_.size()); }

  /// Records a purchase here and in the cloud copy. `price` is in US cents.
  PlayerPayData UserBuy(const QString& productId, int price);
  /// Replaces the purchases with those of the cloud copy.
  void SyncFirebaseData(const std::vector<PlayerPayData>& records);

  /// In the order in which they were recorded.
  [[nodiscard]] const std::vector<PlayerPayData>& UserPayDatas() const { return userPayDatas_; }
  [[nodiscard]] bool PlayerHasPay() const { return !userPayDatas_.empty() || !oldUserPayCents_.empty(); }
  /// All that the player has spent, in US cents.
  [[nodiscard]] int PlayerCost() const;

 private:
  std::vector<PlayerPayData> userPayDatas_;
  std::vector<int> oldUserPayCents_;  ///< From the table of older installations, which is only read.
  QSet<QString> loginDays_;
};

}  // namespace zg
