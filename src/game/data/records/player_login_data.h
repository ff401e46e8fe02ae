#pragma once

#include "game/data/row.h"

namespace zg {

/// One day on which the game was played.
struct PlayerLoginData {
  ZG_TABLE(PlayerLoginData);
  ZG_COLUMN(QString, DayTime);  ///< "yyyy-MM-dd" of the server's clock.
};

}  // namespace zg
