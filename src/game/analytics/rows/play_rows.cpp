// The rows of a level being played.

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/level_analy_data.h"
#include "game/analytics/rows/board_facts.h"
#include "game/analytics/rows/row.h"
#include "game/analytics/rows/shared_columns.h"

namespace zg {

using namespace bq;

// clang-format off
void BQAnalyReport::PutLevelEnter(const QString& dailyDate) {
  bq::Put("LevelEntry", {Identity, Place, UserType, LevelVersion, {"DailyDate", Text(dailyDate)}, MasterId});
}

void BQAnalyReport::PutLevelPass(bool result, int extraWords, int playTimes, int answerThisTime, AnswerTime max1,
                                 AnswerTime max2, AnswerTime max3, const QString& dailyDate) {
  // One snapshot feeds all the board columns, so they describe the same moment. Without level data
  // the answer list is empty: answerRight is then 0 and the three longest words are empty.
  const BoardFacts board = BoardFacts::Read();
  const LevelAnalyData& counters = LevelAnalyData::Instance();
  // Each AnswerTime holds an index into the level's answers and its seconds. value() gives an
  // empty word for an index outside the list, such as the -1 of TakeSlowestAnswer(), where []
  // would be undefined. AnswerThisTime is the caller's argument, not the snapshot's field.
  bq::Put("LevelPass",
      {UserId, UserIdGroup, Place, UserType, WalletHintFirst, bq::Version,
       {"customsState", result ? 1 : 0}, {"DailyDate", Text(dailyDate)}, {"playTimes", playTimes}, {"bonusWord", extraWords},
       {"answerRight", board.answers.size()}, {"shuffleAuto", board.shuffleTimes},
       {"conjunction", board.eliminateTime}, {"shopClick", counters.ClickShopBtnTimes()},
       {"WordMax1", board.answers.value(max1.first)}, {"TimeMax1", max1.second},
       {"WordMax2", board.answers.value(max2.first)}, {"TimeMax2", max2.second},
       {"WprdMax3", board.answers.value(max3.first)}, {"TimeMax3", max3.second},
       {"AnswerThisTime", answerThisTime}, {"shopPop", counters.GetNoMoneyTime()},
       LevelBuild, LeftBeehint, LeftLimitItem});
}

// The board is not read here, so the caller must take the list for foundAnswerBefore before the
// swiped word is recorded.
void BQAnalyReport::PutWordSwipe(const QString& foundAnswerBefore, const QString& foundAnswerAfter,
                                 const QString& canStrokeAnswers) {
  bq::Put("WordSwipe",
      {Identity, Place, UserType,
       {"FoundAnswerBefore", Text(foundAnswerBefore)}, {"FoundAnswerAfter", Text(foundAnswerAfter)},
       {"UnfoundAvailable", Text(canStrokeAnswers)}, LevelBuild});
}

void BQAnalyReport::PutHintConsumeNew(const QString& itemType, int preConsumeSlideWordCount,
                                      int preConsumeSlidOppWordCount, int spendCoin, const QString& answerstage,
                                      const QString& foundBeforeShuffle, const QString& canStrokeAnswers) {
  const BoardFacts board = BoardFacts::Read();
  // These two items send 0 for both shuffle counts. For any other item, 5 known answers of which 2
  // are reversed give shuffleal 3 and shuffleaos 2.
  const bool spyglass = itemType == "hint1" || itemType == "hint11";
  bq::Put("HintConsumeNew",
      {Identity, PlaceLevelFirst, UserType, {"hintType", Text(itemType)}, LeftCoin, LeftHint1, LeftShuffle,
       {"answerRight", board.answers.size()}, {"answerFound", board.foundAnswers.size()},
       {"answerLeft", preConsumeSlideWordCount}, {"answerOpposite", preConsumeSlidOppWordCount},
       {"endurance", LevelAnalyData::Instance().GetSlideWrongWordsInter()}, {"spendCoin", spendCoin},
       {"shuffleal", spyglass ? 0 : board.answerKnowCount - board.reverseAnswerKnowCount},
       {"shuffleaos", spyglass ? 0 : board.reverseAnswerKnowCount},
       {"answerstage", Text(answerstage)}, {"FoundBeforeShuffle", Text(foundBeforeShuffle)}, {"UnfoundAvailable", Text(canStrokeAnswers)},
       LeftHint2, LeftBeehint, LeftLimitItem, Columns::If(board.guideAnswer, "Guideanswer", 1), LevelBuild});
}

void BQAnalyReport::PutCoinConsumeNew(const QString& consumeItem, int spendCoin) {
  bq::Put("CoinConsumeNew",
      {Identity, PlaceLevelFirst, UserType, {"coinItem", Text(consumeItem)}, LeftCoin, {"spendCoin", spendCoin}, MasterId});
}

void BQAnalyReport::PutLevelError() {
  QString latestFirst;
  // Prepending turns the order of finding round: CAT, then DOG gives "DOG_CAT_", with an
  // underscore after the last word too. The loop binds to a member of the temporary record, which
  // keeps the whole record alive until the loop ends.
  for (const QString& answer : BoardFacts::Read().foundAnswers) latestFirst.prepend(answer + '_');
  // ShuffleError and InitialError are the text "1", not a number, and go out on each call whatever
  // the board holds.
  bq::Put("LevelError",
      {Identity, PlaceLevelFirst, UserType,
       {"FoundWords", latestFirst}, {"ShuffleError", "1"}, {"InitialError", "1"}, LevelBuild});
}

void BQAnalyReport::PutMotivationalWord(int motivationalWord) {
  bq::Put("MotivationalWord", {Identity, Place, UserType, {"MotivationalWord", motivationalWord}});
}

void BQAnalyReport::PutBlackSpot(const QString& blackSpotWord) {
  // The page comes from the board and the word from the caller, so report before the board's page
  // changes. Without a board the page is 0.
  bq::Put("BlackSpot",
      {Identity, Place, UserType,
       {"blackSpotPage", BoardFacts::Read().blackSpotPage}, {"blackSpotWord", Text(blackSpotWord)}});
}

void BQAnalyReport::PutTestData(int determineNum, int correctNum, int clickShopNum, int exitWay,
                                const QString& sessionTime, int continuousLevelNum) {
  // Reads neither the board nor the level counters: all six values are the caller's, five as
  // numbers and sessionTime as a text.
  bq::Put("TestData",
      {Identity, UserType,
       {"determineNum", determineNum}, {"correctNum", correctNum}, {"clickShopNum", clickShopNum},
       {"exitWay", exitWay}, {"sessionTime", Text(sessionTime)}, {"continuousLevelNum", continuousLevelNum}});
}
// clang-format on

}  // namespace zg
