/*
 * Breaks the sorted words greedily into rows at a trial scale and tries again with smaller holes
 * until a pass fits. Each pass starts its rows afresh, so nothing of a failed one is carried over
 * except the lowered scale. The row count then decides the finish: a lone row is halved, and with
 * more rows the last two are balanced.
 */
#include "game/level/answers/answer_layout.h"

#include <algorithm>
#include <cmath>

namespace zg {
namespace {

constexpr float kBaseHole = 64;
constexpr int kMaxPasses = 99;
constexpr float kScaleStep = 0.05f;
constexpr float kSmallestScale = 0.000001f;

int Letters(const QStringList& row) {
  int letters = 0;
  for (const QString& word : row) letters += static_cast<int>(word.size());
  return letters;
}

/// A row's length in holes, with its gaps.
float Length(const QStringList& row, float gap) { return Letters(row) + gap * static_cast<float>(row.size() - 1); }

/// One pass at the layout's scale; false when the rows would not fit the height, or a word not the width alone.
bool Fit(const QStringList& answers, const AnswerBoardMeasures& board, AnswerLayout& layout) {
  const float hole = layout.HoleSize();
  layout.verticalSpace = hole / 2;
  layout.rows.assign(1, {});
  float width = 2 * board.paddingLeft;
  for (const QString& word : answers) {
    const float letters = hole * static_cast<float>(word.size());
    const bool first = layout.rows.back().isEmpty();
    width += (first ? 0 : hole * board.elemGap2elem) + letters;
    if (width > board.contentW && !first) {
      const auto rows = static_cast<float>(layout.rows.size());
      // Counts the row about to be added. At scale 1 a third row needs 192 + 40 + 64 = 296 and
      // fits into 330; a fourth needs 256 + 40 + 96 = 392, so the pass fails.
      const float height = hole * (rows + 1) + board.paddingUp + board.paddingDown + layout.verticalSpace * rows;
      if (height > board.contentH) return false;
      layout.rows.emplace_back();
      width = board.paddingLeft + letters;
    }
    // Reached by a word that has the row to itself, so only smaller holes can help.
    if (width > board.contentW) return false;
    layout.rows.back() << word;
  }
  return true;
}

/// Moves words from the end of the second-to-last row to the front of the last while that evens them out.
void Balance(const AnswerBoardMeasures& board, AnswerLayout& layout) {
  QStringList& upper = layout.rows[layout.rows.size() - 2];
  QStringList& lower = layout.rows.back();
  const float gap = board.elemGap2elem;
  if (Length(upper, gap) < Length(lower, gap)) return;
  const float hole = layout.HoleSize();
  float difference = std::abs(Length(upper, gap) - Length(lower, gap));
  auto p = static_cast<float>(Letters(upper));
  auto q = static_cast<float>(Letters(lower));
  float width = 2 * board.paddingLeft + hole * q + gap * hole * static_cast<float>(lower.size() - 1);
  int moved = 0;
  // For rows 4,4,4 and 4 at scale 1, the first move gives p = 7.5 and q = 8.5, closer than before.
  // A second would give 3 and 13, so the loop stops and both rows hold two words.
  for (auto word = upper.crbegin(); word != upper.crend(); ++word) {
    const auto letters = static_cast<float>(word->size());
    p -= gap + letters;
    q += gap + letters;
    if (std::abs(p - q) > difference || width + hole * gap + hole * letters > board.contentW) break;
    width += hole * gap + hole * letters;
    difference = std::abs(p - q);
    ++moved;
  }
  // Taking from the end and putting in front keeps the words in their sorted order.
  for (int i = 0; i < moved; ++i) lower.prepend(upper.takeLast());
}

}  // namespace

AnswerLayout LayOutAnswers(QStringList answers, const AnswerBoardMeasures& board) {
  std::ranges::stable_sort(answers, {}, &QString::size);
  AnswerLayout layout;
  // The scale runs out after about twenty steps of 0.05; the lower bound absorbs the rounding left
  // in the float.
  for (int pass = 0; pass < kMaxPasses && layout.elemScale >= kSmallestScale; ++pass) {
    if (Fit(answers, board, layout)) break;
    layout.elemScale -= kScaleStep;
  }
  if (layout.rows.size() == 1 && layout.rows.front().size() > 1) {
    const QStringList only = layout.rows.front();
    // The upper row gets the odd word: 5 words become 3 and 2.
    const auto half = static_cast<int>((only.size() + 1) / 2);
    layout.rows = {only.first(half), only.mid(half)};
    layout.elemWidth = kBaseHole;
    layout.verticalSpace = kBaseHole / 2;
  } else if (layout.rows.size() >= 2) {
    Balance(board, layout);
  }
  return layout;
}

}  // namespace zg
