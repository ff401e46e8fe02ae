#pragma once

#include <QString>

#include "game/data/row.h"

namespace zg {

/// A purchase as older installations kept it. The game only reads these rows; rows map by position, so the layout
/// is the whole of the old table's.
struct UserPayData {
  ZG_TABLE(UserPayData);
  ZG_COLUMN(int, UIndex);
  ZG_COLUMN(QString, ProductId);
  ZG_COLUMN(QString, PayFrom);
  ZG_COLUMN(int, UsCents);
  ZG_COLUMN(QString, PayTime);  ///< "yyyy-MM-dd".

  UserPayData() = default;
  /// Dated by the server's clock.
  UserPayData(QString productId, int usCents, QString payFrom);

  void SetIndex(int index) { UIndex = index; }
};

}  // namespace zg
