#pragma once

#include "engine/base/task.h"
#include "game/board/view/cell.h"

namespace zg {

class GameController;

/// In a daily puzzle, moves a spyglass over an extra word and marks those of its letters that belong to an answer
/// which can be read now. Stopping the task removes the spyglass.
Task ShowDailySpyglass(Ref<GameController> board, CellList cells);

}  // namespace zg
