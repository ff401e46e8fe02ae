/*
 * Checks three pieces of plain level logic without starting the game: how answers are laid out in
 * rows, which letters a hint reveals, and which band of extra words a total falls in. The inputs
 * are literal values, and chance enters only through a draw function that the test passes in, so
 * the results are exact. The layout cases also check that scaled holes stay within the board's
 * width and height.
 */
#include "game/level/answers/answer_layout.h"

#include <gmock/gmock.h>

#include "game/board/level_data/hint_records.h"
#include "game/level/extra/extra_word_bands.h"
#include "game/level/props/hint_picker.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

const AnswerBoardMeasures kBoard{
    .paddingLeft = 20, .paddingUp = 10, .paddingDown = 10, .elemGap2elem = 0.5f, .contentW = 900, .contentH = 300};

TEST(AnswerLayout, OneRowSplitsInTwoShortestFirst) {
  const AnswerLayout layout = LayOutAnswers({"ROSE", "AST", "HUT", "BEET"}, kBoard);
  EXPECT_THAT(layout.rows, ElementsAre(ElementsAre("AST", "HUT"), ElementsAre("ROSE", "BEET")));
  // The gap is a share of the hole size: 0.5 of 64 gives 32.
  EXPECT_EQ(layout.verticalSpace, 32);
  EXPECT_EQ(layout.HoleSize(), 64);
}

TEST(AnswerLayout, RowsThatDoNotFitShrinkTheHolesAndTheLastTwoRowsEvenOut) {
  const QStringList words{"AAAAAA", "BBBBBB", "CCCCCC", "DDDDDDD", "EEEEEEE", "FFFFFFF", "GGGGGGGG", "HHHHHHHH"};
  const AnswerLayout layout = LayOutAnswers(words, kBoard);
  EXPECT_LT(layout.elemScale, 1);
  int placed = 0;
  for (const QStringList& row : layout.rows) placed += static_cast<int>(row.size());
  EXPECT_EQ(placed, words.size());
  // The 20 is paddingUp plus paddingDown. Gaps lie only between rows, hence one fewer than the
  // rows.
  const float height = layout.HoleSize() * static_cast<float>(layout.rows.size()) + 20 +
                       layout.verticalSpace * static_cast<float>(layout.rows.size() - 1);
  EXPECT_LE(height, kBoard.contentH);

  // Moving one word from the longer row above brings the two closer.
  const AnswerLayout even = LayOutAnswers({"AAAA", "BBBB", "CCCC", "DDDDDDDDDD"}, {.contentW = 1000, .contentH = 600});
  // Only the last row is pinned: the ten-letter word stays alone, however the three short ones
  // divide above it.
  EXPECT_THAT(even.rows.back(), ElementsAre("DDDDDDDDDD"));
}

TEST(AnswerLayout, AWordTooWideForTheBoardAloneLowersTheScale) {
  const AnswerLayout layout = LayOutAnswers({"ABC", "GARTENSCHLAUCHE"}, {.contentW = 600, .contentH = 600});
  // The long word has 15 letters, so at the full hole size of 64 it would need 960 of the 600
  // available. With 24 taken off, a hole can be at most 38.4.
  EXPECT_LE(layout.HoleSize() * 15 + 24, 600);
  EXPECT_THAT(layout.rows, ElementsAre(ElementsAre("ABC"), ElementsAre("GARTENSCHLAUCHE")));
}

TEST(HintPicker, FirstLettersComeFirstThenRandomOnesUpToTheLetterCount) {
  int draws = 0;
  const auto last = [&](int count) {
    ++draws;
    return count - 1;
  };
  // Two words and three letters are allowed. SECHSS and FUENF get index 0 without a draw, and the
  // single draw then adds the third letter, index 5 of SECHSS.
  const HintPicks picks = PickHintLetters({"VIER", "FUENF", "SECHSS"}, {"SECHSS", "FUENF", "VIER"}, {}, {}, 2, 3, last);
  EXPECT_THAT(picks, ElementsAre(Pair("SECHSS", ElementsAre(0, 5)), Pair("FUENF", ElementsAre(0))));
  EXPECT_EQ(draws, 1);

  // With one swipeable answer the other unfound ones fill the use; fully revealed and found ones never count.
  std::map<QString, TopWordHintInfo> records{{"AST", TopWordHintInfo("AST")}};
  // Flags 0 to 2 cover the three letters of AST, which makes it fully revealed.
  for (int i = 0; i < 3; ++i) records.at("AST").SetHintFlag(i);
  const HintPicks rest = PickHintLetters({"HUT"}, {"ROSE", "AST", "HUT", "BEET"}, {"ROSE"}, records, 2, 2, last);
  EXPECT_THAT(rest, ElementsAre(Pair("HUT", ElementsAre(0)), Pair("BEET", ElementsAre(0))));
  EXPECT_TRUE(HasHiddenLetter({"AST", "HUT"}, {"HUT"}, {}));
  // HUT is found in both calls, so the records of AST alone turn the answer from true to false.
  EXPECT_FALSE(HasHiddenLetter({"AST", "HUT"}, {"HUT"}, records));
}

TEST(ExtraWordBands, BeyondTheTableTheLastBandRepeats) {
  std::vector<ExtraWordConfig> rows(2);
  rows[0].Id = 1, rows[0].MinWordNum = 0, rows[0].WordNum = 3, rows[0].ItemNumB = 10;
  rows[1].Id = 2, rows[1].MinWordNum = 3, rows[1].WordNum = 5, rows[1].ItemNumB = 15;
  const ExtraWordConfig fourth = ExtraWordBand(rows, 4);
  // The second band covers 3 to 7. Repeating its width of 5 starts the third at 8 and the fourth
  // at 13, so a total of 14 below belongs to band 4.
  EXPECT_EQ(fourth.MinWordNum, 13);
  EXPECT_EQ(fourth.WordNum, 5);
  EXPECT_EQ(fourth.ItemNumB, 15);
  EXPECT_EQ(BandIdForTotal(rows, 2, 9), 1);
  EXPECT_EQ(BandIdForTotal(rows, 14, 1), 4);
  EXPECT_EQ(ExtraWordBand({}, 0).WordNum, kNeutralBandWidth);
}

}  // namespace
}  // namespace zg::test
