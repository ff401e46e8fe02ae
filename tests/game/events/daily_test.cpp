/*
 * Drives the daily puzzles through a GameDriver with clocks set by hand, and checks the manager's
 * state, the calendar page and the cloud copy. The helpers write solved days to the local database
 * and have the manager reload them; the tests then play, tap or restart and read the result back
 * through the singletons. Unless a test moves the clocks, today is 10 June 2026, and the expected
 * dates and prices count on it. Where a test goes on to a later day, it moves the device and the
 * backend together before the restart.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/daily/daily_manager.h"
#include "game/events/daily/daily_records.h"
#include "game/events/daily/ui_daily_calendar.h"
#include "game/home/themes/theme_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::ElementsAre;

constexpr int kCoins = ConfigData::GOLD_ID;
constexpr int kDayCost = 50;

// Ten o'clock UTC is far from midnight, so a test that cares about the day alone gets the same
// date in zones a few hours off.
QDateTime Utc(int year, int month, int day, int hour = 10, int minute = 0) {
  return {QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()};
}

// Leaves the device clock as it is, so a test can set the two apart.
void SetServerClock(const QDateTime& utc) { GameManager::Instance().UpdateTimeStamp(utc.toMSecsSinceEpoch()); }

DailyManager& Daily() { return DailyManager::Instance(); }

QString DateText(int year, int month, int day) { return DailyManager::GetDateStringByDate(QDate(year, month, day)); }

/// Marks days of one month as solved, as the records of earlier plays would.
void SolveDays(int year, int month, std::initializer_list<int> days) {
  for (const int day : days) {
    DailyLevelDayLocalData record;
    record.Date = DateText(year, month, day);
    // Gives each day of the month a level of its own: the 9th gets 100109.
    record.LevelID = 100100 + day;
    record.Completed = true;
    // Records of other days stay, so a later call can add to a month, as the theme test does with
    // the 30th.
    DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(record);
  }
  // The rows went straight to the database; the manager has to load them before its counts and
  // lookups can show them.
  Daily().LoadDaysInfo();
}

/// The path of a day's cell on the calendar's month card.
QString CellOf(QDate date) {
  // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0, the first column. June
  // 2026 starts on a Monday, so 4 June is 1 + 4 - 1, Cell4.
  const int weekday = QDate(date.year(), date.month(), 1).dayOfWeek() % 7;
  return Format("Panel/Months/Month/Days/Cell{0}/Button", weekday + date.day() - 1);
}

TEST(DailyPuzzles, TodayIsTheDevicesDateWithinAnHourOfTheServerClock) {
  GameDriver game(PlayerAtLevel(20));
  struct Case {
    QDateTime device;
    QTimeZone zone;
    QDateTime server;
    QString today;
    QString lastMonth;
  };
  // The offset is in seconds: two hours east, where 23:30 UTC on 10 June is already 01:30 on the
  // 11th.
  const QTimeZone east(2 * 3600);
  // At 61 minutes apart the server's date in UTC is expected: 22:29 on the 10th, although that
  // moment is already the 11th two hours east.
  const std::vector<Case> cases = {
      {Utc(2026, 6, 10, 23, 30), east, Utc(2026, 6, 10, 22, 31), "06/11/2026", "06/01/2026"},  // 59 minutes off
      {Utc(2026, 6, 10, 23, 30), east, Utc(2026, 6, 10, 22, 29), "06/10/2026", "06/01/2026"},  // 61 minutes off
      // Just after local midnight on the first of a month, the server's month has not begun yet.
      {Utc(2026, 6, 30, 22, 30), east, Utc(2026, 6, 30, 22, 30), "07/01/2026", "06/01/2026"},
      // And at a year's end.
      {Utc(2026, 12, 31, 23, 10), east, Utc(2026, 12, 31, 23, 10), "01/01/2027", "12/01/2026"},
      {Utc(2027, 1, 1, 0, 10), QTimeZone::utc(), Utc(2027, 1, 1, 0, 10), "01/01/2027", "01/01/2027"},
  };
  for (const Case& c : cases) {
    DeviceClock::SetZone(c.zone);
    DeviceClock::Set(c.device);
    SetServerClock(c.server);
    EXPECT_EQ(DailyManager::TodayDateString(), c.today) << c.device.toString().toStdString();
    const std::vector<QDate> months = Daily().GetMonthsDate();
    ASSERT_FALSE(months.empty());
    // The month alone is compared, so the two characters of the day, from index 3, are
    // overwritten: "06/30/2026" becomes "06/01/2026".
    EXPECT_EQ(DailyManager::GetDateStringByDate(months.back()).replace(3, 2, "01"), c.lastMonth);
  }
  // The months run from the month of unlocking on, across the year's end.
  EXPECT_EQ(Daily().GetMonthsDate().size(), 8);
}

TEST(DailyPuzzles, ABoughtEarlierDayStaysCurrentUntilItIsSolved) {
  GameDriver game(PlayerAtLevel(30));
  PlayerData& player = DataManager::Player();
  EXPECT_EQ(Daily().CurrentPlayDateString(), "06/10/2026");
  // Taken before the first choice. Of the five plays below, the two that move to the 5th cost 50
  // each; the replay and both plays of today cost nothing, which makes 100.
  const int coins = player.GetPropCount(kCoins);

  // Today is free; an earlier day costs coins each time it is chosen anew, and keeps its level.
  Daily().Play(DateText(2026, 6, 10));
  const int todaysLevel = player.PlayLevel;
  EXPECT_GE(todaysLevel, ConfigData::DAILY_GAME_START_ID);
  Daily().Play(DateText(2026, 6, 5));
  const int fifthsLevel = player.PlayLevel;
  EXPECT_TRUE(Daily().DailyLocalData.CurrentLevelIsBuy);
  Daily().Play(DateText(2026, 6, 5));  // replaying the current day is free
  Daily().Play(DateText(2026, 6, 10));
  EXPECT_FALSE(Daily().DailyLocalData.CurrentLevelIsBuy);
  EXPECT_EQ(player.PlayLevel, todaysLevel);
  Daily().Play(DateText(2026, 6, 5));
  EXPECT_EQ(player.PlayLevel, fifthsLevel);
  EXPECT_EQ(player.GetPropCount(kCoins), coins - 2 * kDayCost);

  // Two days later the bought day is still the one being played.
  DeviceClock::Set(Utc(2026, 6, 12));
  game.SetBackendTime(Utc(2026, 6, 12));
  game.Restart();
  EXPECT_EQ(Daily().CurrentPlayDateString(), "06/05/2026");
  Daily().Play(DateText(2026, 6, 5));
  BoardPlayer board(game);
  board.WaitUntilPlayable();
  board.WinLevel();
  EXPECT_TRUE(Daily().IsDateCompleted("06/05/2026"));
  EXPECT_EQ(Daily().CompletedLevelCount(), 1);
  // The list puts a space after the ID even when it holds just one.
  EXPECT_EQ(Daily().GetCompleteLevelIDs(), Format("{0} ", fifthsLevel));
  // With the 5th solved, this moves the play date on to today; while it was unsolved, the restart
  // left it there.
  Daily().CorrectCurrentPlayDate();
  EXPECT_EQ(Daily().CurrentPlayDateString(), "06/12/2026");

  // Without the coins, the shop opens and nothing else changes.
  PlayerData& restarted = DataManager::Player();
  // Takes away the whole balance, so the 50 coins for 3 June cannot be paid.
  restarted.AddProp(kCoins, -restarted.GetPropCount(kCoins), PropFrom::Command, false, false, false);
  Daily().Play(DateText(2026, 6, 3));
  EXPECT_EQ(Daily().CurrentPlayDateString(), "06/12/2026");
  // The refused choice must not leave a day record behind.
  EXPECT_FALSE(Daily().GetDayInfo(DateText(2026, 6, 3)));
}

TEST(DailyPuzzles, LevelsComeFromThePoolsInTurnWithoutRepetition) {
  GameDriver game(PlayerAtLevel(30));
  DailyLevelLocalData& record = Daily().DailyLocalData;
  EXPECT_EQ(Daily().GetNewLevelID(), 100001);
  EXPECT_EQ(Daily().GetNewLevelID(), 100002);
  EXPECT_EQ(record.AppearedLevels, "100001&100002");

  // Past the last pool the turn starts again at pool 1, in random order.
  record.LevelRandomIndex = 7;
  QStringList all;
  for (const LevelConfig& level : daily::GetLevelsInCurrentRandomIndex(record)) all << QString::number(level.Id);
  record.AppearedLevels = all.join('&');
  Daily().GetLevelPool();
  std::set<int> drawn;
  // The set drops repeats, so a size of 50 means fifty different levels. It also sorts them, which
  // makes its first element the lowest ID for the check of the order.
  for (int i = 0; i < 50; ++i) drawn.insert(Daily().GetNewLevelID());
  EXPECT_EQ(record.LevelRandomIndex, 1);
  EXPECT_EQ(drawn.size(), 50);
  for (const int id : drawn) {
    EXPECT_EQ(DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(id)->ChapterId, 1);
  }
  EXPECT_NE(daily::GetAppearedLevels(record).front(), *drawn.begin());  // not in stored order
  // Fifty draws have used up pool 1, but the index moves at the draw after them. That draw also
  // starts the list of appeared levels over, so one entry is left to find after the restart.
  Daily().GetNewLevelID();
  EXPECT_EQ(record.LevelRandomIndex, 2);

  game.Restart();
  EXPECT_EQ(Daily().DailyLocalData.LevelRandomIndex, 2);
  EXPECT_EQ(daily::GetAppearedLevels(Daily().DailyLocalData).size(), 1);
}

TEST(DailyPuzzles, ADailyLevelWithoutADayRecordMarksNoDay) {
  GameDriver game(PlayerAtLevel(20));
  ASSERT_TRUE(Daily().Unlocked());
  // Nothing has been played yet, so there is a play date but no record for it, and finishing has
  // nothing to mark.
  ASSERT_FALSE(Daily().GetDayInfo(Daily().CurrentPlayDateString()));
  Daily().FinishDailyLevel();
  EXPECT_EQ(Daily().CompletedLevelCount(), 0);
  EXPECT_FALSE(Daily().CurrentLevelCompleted());
  EXPECT_THAT(game.Errors(),
              testing::Contains("FinishDailyLevel: no record of the play date " + Daily().CurrentPlayDateString()));
  // A second look after loading from storage shows that no solved day was saved either.
  game.Restart();
  EXPECT_EQ(Daily().CompletedLevelCount(), 0);
}

TEST(DailyPuzzles, DayRecordsReadAndWriteTheirTextForm) {
  DailyLevelDayLocalData day;
  day.Date = "12/01/2024";
  day.LevelID = 100002;
  // The fields are date, level ID and solved flag, joined by '&'. Reading needs all three and
  // ignores what follows them; a flag of 2 does not count as solved.
  EXPECT_EQ(daily::ToString(day), "12/01/2024&100002&0");
  const auto read = daily::Parse("12/01/2024&100002&1&extra");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Date, "12/01/2024");
  EXPECT_EQ(read->LevelID, 100002);
  EXPECT_TRUE(read->Completed);
  EXPECT_FALSE(daily::Parse("12/01/2024&100002&2")->Completed);
  EXPECT_FALSE(daily::Parse("12/01/2024&100002"));
  EXPECT_FALSE(daily::Parse(""));
}

TEST(DailyPuzzles, AWholeMonthEarnsItsTheme) {
  // June has thirty days, so these 29 leave the theme unearned until the 30th is added below.
  GameDriver game(PlayerAtLevel(30).With([] {
    std::initializer_list<int> june = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                       16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    SolveDays(2026, 6, june);
  }));
  constexpr int kJuneTheme = 206;
  EXPECT_EQ(Daily().GetThemeRewardID(QDate(2026, 6, 1)), kJuneTheme);
  EXPECT_FALSE(ThemeManager::Instance().IsThemeOwned(kJuneTheme));
  SolveDays(2026, 6, {30});
  DeviceClock::Set(Utc(2026, 7, 2));
  game.SetBackendTime(Utc(2026, 7, 2));
  game.Restart();
  EXPECT_TRUE(Daily().IsMonthCompleteAll(2026, 6));
  EXPECT_TRUE(ThemeManager::Instance().IsThemeOwned(kJuneTheme));
}

TEST(DailyCalendar, TheFirstMilestoneOfAMonthIsPaidOnceAfterTheDayIsSolved) {
  // Six solved days are one short of the milestone. Today, the 10th, becomes the seventh, so the
  // days need not follow one another.
  GameDriver game(PlayerAtLevel(30).With([] { SolveDays(2026, 6, {1, 2, 3, 4, 5, 6}); }));
  PlayerData& player = DataManager::Player();
  game.OpenPage("DailyCalendar");
  game.Tap("DailyCalendar", "Panel/Play");
  BoardPlayer board(game);
  board.WaitUntilPlayable();
  EXPECT_EQ(player.PlayLevel, Daily().GetDayInfo(DateText(2026, 6, 10))->LevelID);
  // Read with the level already running, so the difference of 50 covers both the win and the
  // claimed reward.
  const int coins = player.GetPropCount(kCoins);
  board.WinLevel();
  EXPECT_TRUE(Daily().TodayLevelCompleted());

  // The level-complete panel opens the calendar with its flag; 2.2 s + 1.3 s later the 7-day milestone is paid.
  game.WaitForPage("DailyCalendar");
  EXPECT_TRUE(GameDriver::Find("DailyCalendar", "Panel/NextLevel").IsActive());
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(player.GetPropCount(kCoins), coins + 50);

  // Opening it again with the flag does not pay a second time.
  game.Tap("UITextTips", "Panel/Button");  // the first completion's tip
  game.OpenPage("UIHomePage");
  game.OpenPage("DailyCalendar", true);
  // Five seconds outlast the 3.5 seconds after which the milestone would be paid.
  game.Advance(5);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  EXPECT_EQ(player.GetPropCount(kCoins), coins + 50);
}

TEST(DailyCalendar, ShowsTheMonthAndBuysAnEarlierDayWithCoins) {
  GameDriver game(PlayerAtLevel(30).With([] { SolveDays(2026, 6, {2}); }));
  PlayerData& player = DataManager::Player();
  const int coins = player.GetPropCount(kCoins);
  game.OpenPage("DailyCalendar");
  EXPECT_EQ(GameDriver::TextOf("DailyCalendar", "Panel/Months/Month/Month"), "Juni");
  EXPECT_FALSE(GameDriver::Find("DailyCalendar", "Panel/Play/Cost").IsActive());

  // A solved day shows a tip; a day to come cannot be chosen.
  game.Tap("DailyCalendar", CellOf(QDate(2026, 6, 2)));
  game.Tap("DailyCalendar", "Panel/Play");
  game.WaitForPage("UITextTips");
  game.Tap("UITextTips", "Panel/Button");
  game.Tap("DailyCalendar", CellOf(QDate(2026, 6, 20)));
  // The tap on the 20th has left the selection on the solved day chosen before it.
  EXPECT_EQ(UIDailyCalendar::SelectedData, QDate(2026, 6, 2));

  game.Tap("DailyCalendar", CellOf(QDate(2026, 6, 4)));
  EXPECT_TRUE(GameDriver::Find("DailyCalendar", "Panel/Play/Cost").IsActive());
  game.Tap("DailyCalendar", "Panel/Play");
  // The balance is compared once the board is up, when the purchase has gone through.
  BoardPlayer(game).WaitUntilPlayable();
  EXPECT_EQ(player.GetPropCount(kCoins), coins - kDayCost);
  EXPECT_EQ(Daily().CurrentPlayDateString(), "06/04/2026");
}

TEST(DailyCalendar, ATapOnTheMonthsThemeShowsItWithWhatEarnsIt) {
  constexpr int kJuneTheme = 206;
  GameDriver game(PlayerAtLevel(30));
  // The preview makes the June theme the current one without giving it to the player, so the worn
  // theme's ID is kept to compare after closing.
  const int worn = ThemeManager::Instance().CurrentUseThemeID();
  game.OpenPage("DailyCalendar");
  game.Tap("DailyCalendar", "Panel/Months/Month/Milestones/Milestone3/Theme");
  game.WaitForPage("UIThemePreview");
  EXPECT_EQ(ThemeManager::Instance().CurrentUseTheme().Id, kJuneTheme);
  EXPECT_EQ(GameDriver::TextOf("UIThemePreview", "Tips"), "Löse alle Tagesrätsel im Juni und hol dir dieses Motiv!");
  game.Tap("UIThemePreview", "DoneButton");
  game.WaitForPageClosed("UIThemePreview");
  EXPECT_EQ(ThemeManager::Instance().CurrentUseThemeID(), worn);  // the player's own theme comes back
  EXPECT_FALSE(ThemeManager::Instance().IsThemeOwned(kJuneTheme));
}

}  // namespace
}  // namespace zg::test

#include "game/online/cloud/daily_sync_helper.h"
namespace zg::test {
namespace {

TEST(DailyPuzzles, TheCloudCopyOfTheDaysReplacesTheDevicesAndEarnsItsMonths) {
  GameDriver game(PlayerAtLevel(30).With([] { SolveDays(2026, 6, {8, 9}); }));
  Json dates = Json::object();
  for (int day = 1; day <= 31; ++day) {
    // The key has underscores where the record's date has slashes. Day 7 gives "05_07_2026" with
    // "05/07/2026&100107&1", the padding keeping both at two digits.
    dates[Format("05_{0}_2026", QString::number(day).rightJustified(2, '0')).toStdString()] =
        Format("05/{0}/2026&{1}&1", QString::number(day).rightJustified(2, '0'), 100100 + day).toStdString();
  }
  // This day is readable but unsolved, and the next entry is dropped, so the 31 solved days
  // counted below are those of May.
  dates["06_03_2026"] = "06/03/2026&100051&0";
  dates["06_04_2026"] = "unreadable";
  DailySyncHelper helper;
  helper.SaveData(Json{{"PlayDate", "06/03/2026"},
                       {"UnlockDate", "05/01/2026"},
                       {"RandomIndex", 1},
                       {"AppearedLevel", "100051"},
                       {"IsPay", true},
                       {"Dates", dates}});
  helper.UseRemoteData();

  // Today is the 10th, yet the bought and unsolved 3 June from the cloud stays the day being
  // played.
  EXPECT_EQ(Daily().CurrentPlayDateString(), "06/03/2026");
  EXPECT_TRUE(Daily().DailyLocalData.CurrentLevelIsBuy);
  EXPECT_FALSE(Daily().IsDateCompleted("06/08/2026"));  // the device's days are replaced
  EXPECT_EQ(Daily().CompletedLevelCount(), 31);
  EXPECT_EQ(Daily().GetDayInfo(DateText(2026, 6, 3))->LevelID, 100051);
  EXPECT_TRUE(ThemeManager::Instance().IsThemeOwned(205));  // May was complete in the cloud

  // The restored records are the device's from now on.
  game.Restart();
  EXPECT_EQ(Daily().CompletedLevelCount(), 31);
  EXPECT_EQ(Daily().DailyLocalData.UnlockDate, "05/01/2026");
}

}  // namespace
}  // namespace zg::test
