#pragma once

#include <QString>

#include "game/core/level_mode.h"

namespace zg {

/// What kind of word was found. The values are flags, so that a table can ask for both.
enum class WordType { Answer = 1, Bonus = 2 };

/// Payload of the event `FindWord`.
struct FindWordParam {
  QString word;
  WordType wordType = WordType::Answer;
  bool isReverse = false;  ///< swiped leftward or upward
  bool isHorizontal = false;
  int continuousFindAnswerTimes = 0;  ///< answers swiped since the last wrong swipe; 0 for an extra word
};

/// Payload of the event `FinishLevel`.
struct FinishLevelParam {
  LevelMode levelMode = LevelMode::Main;
  int swipWrongTimes = 0;  ///< counted across visits to the level; 0 in a replayed one
  int findBounsCount = 0;  ///< new extra words of this visit
};

}  // namespace zg
