#pragma once

#include "game/data/row.h"

namespace zg {

/// A discount counter. The player's database has the table, but no feature fills it.
struct DiscountLocalData {
  ZG_TABLE(DiscountLocalData);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Count);
  ZG_COLUMN(QString, BeginTime);
};

}  // namespace zg
