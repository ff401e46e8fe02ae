#pragma once

#include "game/data/row.h"

namespace zg {

/// One purchase.
struct PlayerPayData {
  static constexpr int kCompleted = 3;

  ZG_TABLE(PlayerPayData);
  ZG_COLUMN(QString, Guid);
  ZG_COLUMN(QString, ProductId);
  ZG_COLUMN(QString, PayFrom);
  ZG_COLUMN(int, UsCents);
  ZG_COLUMN(QString, PayTime);  ///< "yyyy-MM-dd".
  ZG_COLUMN(int, OrderState);

  PlayerPayData() = default;
  /// Dated by the server's clock.
  PlayerPayData(QString guid, QString productId, int usCents, QString payFrom, int orderState);
};

}  // namespace zg
