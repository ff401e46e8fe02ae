#pragma once

namespace zg {

/// The kind of a level. The values are flags, which the tables combine into masks.
enum class LevelMode {
  Main = 1,     ///< The newest main level.
  Daily = 2,    ///< A daily puzzle.
  Master = 4,   ///< An endless level.
  MainOld = 8,  ///< A main level that is played again.
};

}  // namespace zg
