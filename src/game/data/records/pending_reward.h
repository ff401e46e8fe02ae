#pragma once

#include "game/data/row.h"

namespace zg {

/// A reward that a draw, a claim or a purchase has decided and that is not credited yet. The reward page credits it
/// and removes the row in one transaction; a row that a kill or a quit left behind is credited at the next start.
struct PendingReward {
  ZG_TABLE(PendingReward);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, Props);   ///< "id,count" items joined by '&'.
  ZG_COLUMN(QString, Themes);  ///< Theme ids joined by '&'.
  ZG_COLUMN(int, From);        ///< The `PropFrom` reported with the credit.
};

}  // namespace zg
