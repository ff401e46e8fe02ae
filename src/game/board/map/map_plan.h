#pragma once

#include <QStringList>
#include <vector>

namespace zg {

/// All that the generator needs to know of a level.
struct MapPlan {
  int levelNumber = 0;  ///< only for the log
  QStringList allWords;
  std::vector<int> wordsReverseInfo;  ///< 1 for a word that is never reversed; missing entries allow it
  int maxCols = 0;
  int answerNum = 0;        ///< words that may lie unbroken before the next one is put across one of them
  int freeNum = 0;          ///< words that are placed last, and so can be read from the start
  int reverseRate = 0;      ///< percentage of the other words that read backwards
  int freeReverseRate = 0;  ///< the same for the free words
};

/// How a shuffle that the player paid for eases the level.
struct ShuffleRelief {
  int reverseMulti = 1;
  int addAnswerCount = 0;
};

}  // namespace zg
