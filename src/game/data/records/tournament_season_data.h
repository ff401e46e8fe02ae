#pragma once

#include "game/data/row.h"

namespace zg {

/// The player's crown in one season.
struct TournamentSeasonData {
  ZG_TABLE(TournamentSeasonData);
  ZG_COLUMN(int, SeasonId);
  ZG_COLUMN(int, CrownLevel);
  ZG_COLUMN(int, CrownPoint);
  ZG_COLUMN(int, SeasonState);
};

}  // namespace zg
