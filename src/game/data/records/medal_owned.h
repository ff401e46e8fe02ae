#pragma once

#include "game/data/row.h"

namespace zg {

/// The copies of one medal that the player owns.
struct MedalOwned {
  ZG_TABLE(MedalOwned);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Count);
  ZG_COLUMN(QString, Extral);
  ZG_COLUMN(QString, PickTime);
};

}  // namespace zg
