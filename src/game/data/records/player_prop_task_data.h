#pragma once

#include "game/data/row.h"

namespace zg {

/// The player's place in the chain of prop tasks, in a single row.
struct PlayerPropTaskData {
  ZG_TABLE(PlayerPropTaskData);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, CurrentStageId);
  ZG_COLUMN(int, CurrentStageProgress);
  ZG_COLUMN(QString, StartTime);
  ZG_COLUMN(QString, FinishTime);
  ZG_COLUMN(bool, CompleteMark);
};

}  // namespace zg
