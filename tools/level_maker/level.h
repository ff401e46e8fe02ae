#pragma once

#include "game/board/map/build_recipe.h"
#include "game/board/map/map_plan.h"

namespace zg {

/// A finished level.
struct Level {
  int id = 0;
  int chapterId = 0;   ///< for a daily puzzle, its set
  int nameId = 0;      ///< for an endless level, its theme
  int difficulty = 0;  ///< of an endless level
  MapPlan plan;
  BuildRecipe recipe;
};

inline constexpr int kFirstMainId = 40000;
inline constexpr int kFirstChapterId = 1001;
inline constexpr int kChapterCount = 100;
inline constexpr int kChapterLength = 10;

}  // namespace zg
