#pragma once

#include <QStringList>

#include "game/board/map/map_plan.h"

namespace zg {

/// One step on the ladder of difficulty.
struct Grade {
  int wordCount = 0;
  int longestWord = 0;
  int maxTiles = 0;
  int answerNum = 0;
  int freeNum = 0;
  int reverseRate = 0;  ///< 0: every word reads forwards
  int freeReverseRate = 0;

  static Grade ForWordCount(int wordCount);
  /// Rises with the level's number, in a wave that ends each chapter on its hardest level.
  static Grade ForMainLevel(int levelNumber);

  /// The generator's parameters for these words.
  [[nodiscard]] MapPlan Plan(const QStringList& words) const;
};

}  // namespace zg
