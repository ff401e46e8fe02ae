#pragma once

#include <QSet>
#include <QStringList>
#include <optional>

#include "game/board/map/letter_grid.h"
#include "game/board/map/level_map_builder.h"

namespace zg {

/// Lets the game's generator build many boards of a level and keeps the one that plays and looks best.
class BoardJudge {
 public:
  /// `familiarWords` count as extra words that a player will think of; `unwantedWords` must not show on a board.
  BoardJudge(QSet<QString> familiarWords, QStringList unwantedWords);

  /// Bars an answer that spells an unwanted word backwards from being reversed, also by a shuffle.
  [[nodiscard]] MapPlan Guarded(MapPlan plan) const;

  /// A board with at least `extraWords` familiar words on its readable answers. None if no good one turns up.
  [[nodiscard]] std::optional<BuildRecipe> BestBoard(const MapPlan& plan, int extraWords) const;

 private:
  [[nodiscard]] int CountExtraWords(const LetterGrid& grid, const QStringList& answers) const;
  [[nodiscard]] bool PlaysCleanly(const LetterGrid& grid, const QStringList& answers) const;

  QSet<QString> familiarWords_;
  QStringList unwantedWords_;
};

}  // namespace zg
