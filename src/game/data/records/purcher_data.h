#pragma once

#include <utility>

#include "game/data/row.h"

namespace zg {

/// A count of purchases by id, as older installations declared it. No table is made for it.
struct PurcherData {
  ZG_TABLE(PurcherData);
  static constexpr std::pair<const char*, int> kConstraints[] = {{"Id", 2}};  // AUTOINCREMENT
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Count);
};

}  // namespace zg
