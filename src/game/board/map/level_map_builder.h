#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "game/board/map/build_recipe.h"
#include "game/board/map/chessboard.h"
#include "game/board/map/map_plan.h"

namespace zg {

/// A finished map, and the recipe that builds it again.
struct BuiltMap {
  MapTiles tiles;
  BuildRecipe recipe;  ///< taking its words from the last step to the first clears the board
};

/// Turns the words of a level into a grid, at random or from a recipe. It needs neither a scene nor a database.
class LevelMapBuilder {
 public:
  /// A map is at least this much higher than wide.
  static constexpr int RowColumnMaxDifference = 3;

  explicit LevelMapBuilder(MapPlan plan, ShuffleRelief relief = {});

  /// A new map of all words. None, with a log line, when they do not fit.
  [[nodiscard]] std::optional<BuiltMap> GenerateRandomMap() const;
  /// The shuffle: the same for the words still to find, in a map of the given size.
  [[nodiscard]] std::optional<BuiltMap> GenerateRandomMap(const QStringList& remainWords, int width, int height) const;

  /// None, with a log line, unless the recipe gives a playable map of all words.
  [[nodiscard]] std::optional<MapTiles> GenerateByBuildSteps(const BuildRecipe& recipe) const;

 private:
  /// A word's place in the order of placing.
  struct Turn {
    int wordIndex = 0;
    bool isReverse = false;
  };

  [[nodiscard]] std::vector<Turn> DrawSequence() const;
  void DrawReversals(std::vector<Turn>& sequence, int begin, int end, int count) const;
  [[nodiscard]] bool PlaceWords(Chessboard& board, QStringList remainWords) const;
  [[nodiscard]] bool ParseSteps(Chessboard& board, const std::vector<LevelMapBuildStep>& steps) const;
  [[nodiscard]] int WordsCount() const { return static_cast<int>(plan_.allWords.size()); }

  MapPlan plan_;
  int lineStageReverseWordCount_ = 0;
  int freeStageReverseWordCount_ = 0;
  int freeStageBeginWordCount_ = 0;
};

}  // namespace zg
