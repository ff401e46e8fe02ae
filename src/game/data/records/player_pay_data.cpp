/*
 * Builds new purchase rows, both the current kind and the older one, and dates them by the
 * server's clock.
 */
#include "game/data/records/player_pay_data.h"

#include <utility>

#include "game/core/game_manager.h"
#include "game/data/config_data.h"
#include "game/data/records/user_pay_data.h"

namespace zg {

// These initialisers replace the declaring ones, so no column is noted here; `LayoutOf` uses the
// default constructor instead.
PlayerPayData::PlayerPayData(QString guid, QString productId, int usCents, QString payFrom, int orderState)
    : Guid(std::move(guid)),
      ProductId(std::move(productId)),
      PayFrom(std::move(payFrom)),
      UsCents(usCents),
      PayTime(GameManager::Instance().ServerTime().toString(ConfigData::TIME_TYPE_DAY_S)),
      OrderState(orderState) {}

// `UIndex` stays 0 until `SetIndex` is called.
UserPayData::UserPayData(QString productId, int usCents, QString payFrom)
    : ProductId(std::move(productId)),
      PayFrom(std::move(payFrom)),
      UsCents(usCents),
      PayTime(GameManager::Instance().ServerTime().toString(ConfigData::TIME_TYPE_DAY_S)) {}

}  // namespace zg
