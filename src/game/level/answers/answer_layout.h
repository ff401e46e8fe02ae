#pragma once

#include <QStringList>
#include <vector>

namespace zg {

/// The measures of the answer board that its layout sets.
struct AnswerBoardMeasures {
  float paddingLeft = 24;
  float paddingUp = 20;
  float paddingDown = 20;
  float elemGap2elem = 0.5f;  ///< between two slots of a row, in holes
  float contentW = 900;
  float contentH = 330;
};

/// Where the slots go: rows of words, and the size of one hole.
struct AnswerLayout {
  std::vector<QStringList> rows;
  float elemWidth = 64;  ///< before the scale
  float elemScale = 1;
  float verticalSpace = 2;

  [[nodiscard]] float HoleSize() const { return elemWidth * elemScale; }
};

/// Lays the answers out in rows, shortest first, and shrinks the holes until the rows fit the board. A single row is
/// split in two, and the last two rows are evened out.
AnswerLayout LayOutAnswers(QStringList answers, const AnswerBoardMeasures& board);

}  // namespace zg
