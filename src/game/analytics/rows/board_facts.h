#pragma once

#include <QStringList>
#include <utility>

namespace zg::bq {

/// What the rows report of the board. After a level these are its last values; before the first they are empty.
struct BoardFacts {
  static BoardFacts Read();
  /// The index and the seconds of the answer that took longest. It is taken out of the board's record.
  static std::pair<int, int> TakeSlowestAnswer();

  QStringList answers;
  QStringList foundAnswers;  ///< In the order in which they were found.
  int passLevelTimes = 0;    ///< The sum of the find times that are still in the record.
  int answerThisTime = 0;
  int shuffleTimes = 0;
  int eliminateTime = 0;
  int answerKnowCount = 0;
  int reverseAnswerKnowCount = 0;
  int blackSpotPage = 0;
  bool guideAnswer = false;
};

}  // namespace zg::bq
