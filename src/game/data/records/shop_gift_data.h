#pragma once

#include "game/data/row.h"

namespace zg {

/// When a gift offer was first shown.
struct ShopGiftData {
  ZG_TABLE(ShopGiftData);
  ZG_COLUMN(QString, GiftId);
  ZG_COLUMN(QString, StartTime);
};

}  // namespace zg
