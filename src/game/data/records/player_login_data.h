#pragma once

#include <QString>
#include <utility>

#include "game/data/row.h"

namespace zg {

/// One day on which the game was played.
struct PlayerLoginData {
  ZG_TABLE(PlayerLoginData);
  ZG_COLUMN(QString, DayTime);  ///< "yyyy-MM-dd" of the server's clock.

  void SetTodayTime(QString day) { DayTime = std::move(day); }
};

}  // namespace zg
