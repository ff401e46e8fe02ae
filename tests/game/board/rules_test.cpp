/*
 * Holds the board's rules to tables of worked results: the choice of the next answer, find times,
 * notification delays and the fit of the map to the screen. The four tests share no state. Answers
 * turns a line of words into the form that the first of them needs.
 */
#include <gmock/gmock.h>

#include <QTimeZone>

#include "game/board/game_controller.h"
#include "game/board/level_data/find_times.h"
#include "game/board/play/answer_rules.h"
#include "game/board/view/map_size_config.h"

namespace zg::test {
namespace {

std::vector<WordAnswer> Answers(const QString& words) {
  std::vector<WordAnswer> answers;
  for (const QString& word : words.split(u' ')) answers.push_back({.Answer = word});
  return answers;
}

TEST(NextAnswer, ComesFromTheThirdThatTheSpyglassUseAsksFor) {
  // Each word is its own position in the full list, and the readable lists are out of that order:
  // of "0 4 3" the 3 is chosen, though 0 comes first in both lists.
  const QStringList all = QString("0 1 2 3 4 5 6 7 8").split(u' ');
  const std::tuple<const char*, int, const char*> cases[] = {
      {"0 4 3", 0, "3"}, {"3 6 5", 1, "5"}, {"5 0 6", 2, "6"}, {"0 7", 0, "0"}, {"8 1 4", 3, "8"}};
  for (const auto& [readable, difficulty, chosen] : cases) {
    EXPECT_EQ(ChooseNextAnswer(Answers(readable), all, difficulty).value().Answer, chosen) << readable;
  }

  std::vector<LevelHintConfig> rows(2);
  rows[0].HintUseTimes = 1;
  rows[0].Difficulty = 2;
  rows[1].HintUseTimes = 3;
  rows[1].Difficulty = 1;
  // The second argument runs one behind HintUseTimes: 0 meets the row for 1, 1 falls into the gap
  // before 3 and gives 0, and 9, past the last row, gives that row's 1.
  EXPECT_EQ(HintDifficulty(rows, 0), 2);
  EXPECT_EQ(HintDifficulty(rows, 1), 0);
  EXPECT_EQ(HintDifficulty(rows, 9), 1);
}

TEST(FindTimes, AreWholeBelievableSecondsAndAreTakenLongestFirst) {
  FindTimes times;
  // 0.4 is raised to 1, 3.9 is cut to 3 and three hours come back as 3, which makes the 7. With
  // nothing left, {-1, 0} is returned.
  times.Store(4, 0.4);
  times.Store(2, 3 * 3600);
  times.Store(0, 3.9);
  EXPECT_EQ(times.Sum(), 7);
  for (const FindTime expected : {FindTime{2, 3}, {0, 3}, {4, 1}, {-1, 0}}) EXPECT_EQ(times.TakeLongest(), expected);
}

TEST(Notifications, WaitForTheEveningRatherThanRingInTheWorkingDay) {
  const auto at = [](int day, int hour, int minute) {
    return QDateTime(QDate(2026, 6, day), QTime(hour, minute), QTimeZone::utc());
  };
  constexpr qint64 kHour = 3600;
  // A pause at 05:00 is reminded at 18:00 of the same day, one at 16:00 two hours later.
  const std::pair<QDateTime, qint64> answer[] = {{at(10, 5, 0), 13 * kHour}, {at(10, 16, 0), 2 * kHour},
                                                 {at(10, 3, 59), 2 * kHour}, {at(10, 4, 0), 14 * kHour},
                                                 {at(10, 15, 30), 150 * 60}, {at(10, 22, 0), 2 * kHour}};
  // What counts is where two hours later lands: 03:59 gives 05:59 and stands, 04:00 gives 06:00
  // and moves on to 18:00, 14 hours after the pause.
  for (const auto& [now, delay] : answer)
    EXPECT_EQ(GameController::AnswerNotificationDelay(now), delay) << now.toString().toStdString();

  constexpr qint64 kThreeDays = 72 * kHour;
  // The same window, from 06:00 until just before 18:00, applies to the hour three days later.
  const std::pair<QDateTime, qint64> recall[] = {{at(10, 5, 59), kThreeDays},
                                                 {at(10, 6, 0), kThreeDays + 12 * kHour},
                                                 {at(30, 17, 30), kThreeDays + 30 * 60},
                                                 {at(10, 18, 0), kThreeDays}};
  for (const auto& [now, delay] : recall)
    EXPECT_EQ(GameController::RecallNotificationDelay(now), delay) << now.toString().toStdString();
}

TEST(MapSizeConfig, FitsTheMapToTheScreenAndFindsTheNearestSlot) {
  EXPECT_FLOAT_EQ(MapSizeConfig::GetCellScale(10, 13, {1080, 1920}, false), 64.0F / 92);
  EXPECT_FLOAT_EQ(MapSizeConfig::GetCellScale(10, 13, {1080, 1920}, true), 56.0F / 92);
  EXPECT_FLOAT_EQ(MapSizeConfig::GetCellScale(10, 13, {1080, 2400}, false), 70.0F / 98);

  const MapSizeConfig layout(6, 9, {1080, 1920}, false);
  EXPECT_EQ(layout.TransformPointRelativeToMap2Pos(layout.PositionOf({4, 2})), (Slot{4, 2}));
  // A point far off the map goes to the nearest edge slot, here row 8, the last of nine.
  EXPECT_EQ(layout.TransformPointRelativeToMap2Pos({-9000, 9000}), (Slot{0, 8}));
}

}  // namespace
}  // namespace zg::test
