/*
 * Checks how a LetterGrid reads words and moves its tiles, on small maps drawn as text. Pictures
 * have the top row first, while slots count column and row from the bottom left.
 */
#include <gmock/gmock.h>

#include "map_fixtures.h"

namespace zg::test {
namespace {

QStringList Described(const std::vector<WordAnswer>& answers) {
  QStringList texts;
  for (const auto& answer : answers) texts << answer.ToString();
  return texts;
}

// Answers come column by column, from the bottom up. TUT and TOR both start at (3,1) and only TUT
// is listed; asked for alone, TOR is found there.
TEST(LetterGrid, ReadsInAllFourDirectionsInScanOrderAndAPalindromeOnce) {
  const LetterGrid grid(MapFromRows({"S..T", "IUHU", "EROT", "ANNA"}));
  EXPECT_EQ(Described(grid.Readable({"TOR", "TUT", "ANNA", "EIS", "UHU", "SIE", "TEE"})),
            QStringList({"(0,0) ->Right<-ANNA", "(0,1) ->Up<-EIS", "(0,3) ->Down<-SIE", "(1,2) ->Right<-UHU",
                         "(3,1) ->Up<-TUT"}));
  EXPECT_EQ(Described(grid.Readable({"TOR"})), QStringList{"(3,1) ->Left<-TOR"});
}

TEST(LetterGrid, AWordIsNotReadAcrossAGap) {
  EXPECT_TRUE(LetterGrid(MapFromRows({"EI.S", "XXXX"})).Readable({"EIS"}).empty());
}

// Erasing EIS lets A, B and C fall, three moves. Erasing D and B then moves only A, from row 2 to
// row 0.
TEST(LetterGrid, TilesFallIntoAnErasedRowOrColumn) {
  LetterGrid grid(MapFromRows({"A..", "BC.", "EIS", "DFG"}));
  EXPECT_EQ(grid.Erase({{0, 1}, {1, 1}, {2, 1}}).size(), 3);
  EXPECT_EQ(RowsOf(grid, 3), QStringList({"A..", "BC.", "DFG"}));

  const auto moves = grid.Erase({{0, 0}, {0, 1}});
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves[0].from, (Slot{0, 2}));
  EXPECT_EQ(RowsOf(grid, 3), QStringList({".C.", "AFG"}));
}

// Of seven columns the left half is 0 to 3, so AB moves right to 2 and 3 while CDE stays.
TEST(LetterGrid, ColumnsCloseTowardsTheMiddleWhichBelongsToTheLeftHalf) {
  for (const auto& [before, after] : std::vector<std::pair<QString, QString>>{
           {"AB..CDE", "..ABCDE"}, {"..ABC.E", "..ABCE."}, {"A....B", "..AB.."}, {"....AB", "...AB."}}) {
    LetterGrid grid(MapFromRows({before, before}));
    grid.RemoveEmptyColumn();
    EXPECT_EQ(RowsOf(grid, static_cast<int>(before.size())), QStringList({after, after}));
  }
}

}  // namespace
}  // namespace zg::test
