/*
 * Runs the mission manager inside a whole game, on chosen dates of the shipped calendar, and
 * checks which missions open, what they count and what they pay. A saved state and a date start
 * the game; board players solve levels, whose results reach the tasks through the game itself.
 * Restarts move the clock on and show what was really saved. Task pointers are fetched anew from
 * the manager after a restart, because the earlier ones belong to the run before. Medals, points
 * and login days are mostly compared with their values at the start of the test.
 */
#include <gmock/gmock.h>

#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/ui_medal.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/progress_event.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/cloud/sync_records.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kLoginTask = 1;
// The shipped calendar: the flawless-levels mission of the first round opens on 27 April 2026.
constexpr int kFlawlessTask = 1008;
constexpr int kFlawlessMedal = 11;
constexpr int kLetterTask = 1000;  // the first round, from 5 January 2026

// Starts at 10:00 UTC, so a restart an hour later is still on the same date and one a day later is
// on the next.
GameOptions OnDay(QDate day, SavedState state) {
  GameOptions options;
  options.state = std::move(state);
  options.date = QDateTime(day, QTime(10, 0), Qt::UTC);
  return options;
}

// The saved 2 marks the medal guide as shown. With 0 in its place, missions open but do not count
// levels.
SavedState MissionsOpen(int level = 20) {
  return PlayerAtLevel(level).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); });
}

// Asks for the instance at each call, so no test keeps a reference to it over a restart.
AchivimentManager& Missions() { return AchivimentManager::Instance(); }

TEST(AchivimentManager, OpensTheRoundOfTheCalendarAndCountsLoginDaysOncePerDay) {
  GameDriver game(OnDay(QDate(2026, 4, 28), MissionsOpen()));
  ASSERT_TRUE(Missions().IsSuccessStartUp());
  ASSERT_TRUE(Missions().GetAchivimentTask(kFlawlessTask));
  EXPECT_FALSE(Missions().GetAchivimentTask(kLetterTask));  // its window has gone
  // The state is 1 while a timed mission runs with nothing to claim, 2 once a reward waits, and 0
  // when no timed mission is open.
  EXPECT_EQ(Missions().GetCurLimitTimeState(), 1);
  const int days = Missions().GetAchivimentLoginDays();
  EXPECT_GE(days, 1);

  // The clock goes to 11:00 on the same date, which is no new login day; the next restart reaches
  // 11:00 on the 29th.
  game.Restart(3600);
  EXPECT_EQ(Missions().GetAchivimentLoginDays(), days);
  game.Restart(24 * 3600);
  EXPECT_EQ(Missions().GetAchivimentLoginDays(), days + 1);
  ASSERT_TRUE(Missions().GetAchivimentTask(kLoginTask));
}

// Days are whole dates: a first start on 1 January is a login day, and so is the same date a year later.
TEST(AchivimentManager, CountsALoginOnTheFirstOfJanuaryAndOnTheSameDateAYearLater) {
  GameDriver game(OnDay(QDate(2027, 1, 1), PlayerAtLevel(3)));
  ASSERT_TRUE(Missions().GetAchivimentTask(kLoginTask));
  EXPECT_EQ(Missions().GetAchivimentLoginDays(), 1);
  // 2027 has 365 days, so this lands on 1 January 2028. A comparison by day of the year alone
  // would take it for the same day.
  game.Restart(365 * 24 * 3600);
  EXPECT_EQ(Missions().GetAchivimentLoginDays(), 2);
}

TEST(AchivimentManager, CountsFlawlessLevelsKeepsThemOverARestartAndPaysTheClaimOnce) {
  GameDriver game(OnDay(QDate(2026, 4, 28), MissionsOpen()));
  std::vector<ProgressEvent> heard;
  // Declared after the vector that its callback fills, so the listener is destroyed first.
  Mortal listener;
  EventDispatcher::AddEventListener(EventKey::E_AchivimentProgress, &listener,
                                    [&heard](const ProgressEvent& event) { heard.push_back(event); });
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  AchivimentTaskBase* task = Missions().GetAchivimentTask(kFlawlessTask);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->GetProgress().front().Cur, 1);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().taskId, kFlawlessTask);
  // The first stage asks for two flawless levels, so one of them is half the way.
  EXPECT_FLOAT_EQ(heard.back().curProgress, 0.5F);
  EXPECT_EQ(heard.back().effect, ProgressEvent::EffectType::ShakeMedal);

  game.Restart(60);
  // The earlier pointer must not be used after the restart; the count of 1 now comes from the
  // saved record.
  task = Missions().GetAchivimentTask(kFlawlessTask);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->GetProgress().front().Cur, 1);

  BoardPlayer again(game);
  again.StartLevel();
  again.SolveLevel();
  task = Missions().GetAchivimentTask(kFlawlessTask);
  // The second level brings the count from 1 to 2, which completes the stage, but nothing is paid
  // until it is claimed.
  ASSERT_TRUE(task->IsHaveUnclaimReward());
  EXPECT_EQ(Missions().GetCurLimitTimeState(), 2);
  EXPECT_EQ(Missions().HaveNewCompleteTask(), std::vector<int>{kFlawlessTask});

  const int coins = DataManager::Player().GetBalance();
  const int points = Missions().MedalOwnedPoint();
  Missions().DoReward(task);
  // The first claim has moved the task to stage 1, where nothing is complete yet. Paying again
  // would show as 60 coins and two medals below.
  Missions().DoReward(task);  // nothing more is due
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 30);
  EXPECT_EQ(Missions().GetMedalCount(kFlawlessMedal), 1);
  EXPECT_EQ(Missions().MedalOwnedPoint(), points + AchivimentManager::MedalPoints(kFlawlessMedal));
  EXPECT_EQ(task->CurStage(), 1);

  game.Restart(60);
  // The points must be neither lost nor added a second time when the medals are loaded.
  EXPECT_EQ(Missions().MedalOwnedPoint(), points + AchivimentManager::MedalPoints(kFlawlessMedal));
}

// A completed stage waits for its claim also over a restart: more play neither counts into it nor completes it again.
TEST(AchivimentManager, KeepsACompletedStageAsItWasOverARestart) {
  GameDriver game(OnDay(QDate(2026, 4, 28), MissionsOpen()));
  // Two levels fill the first stage exactly; its reward is left unclaimed on purpose.
  for (int level = 0; level < 2; ++level) {
    BoardPlayer player(game);
    player.StartLevel();
    player.SolveLevel();
  }
  ASSERT_TRUE(Missions().GetAchivimentTask(kFlawlessTask)->IsHaveUnclaimReward());
  const QString completed = Missions().GetAchivimentTask(kFlawlessTask)->Progress().CompleteTime();

  game.Restart(3600);
  std::vector<int> heard;
  // Listens from after the restart, so any completion heard would come from the third level.
  Mortal listener;
  EventDispatcher::AddEventListener(EventKey::E_AchivimentComplete, &listener,
                                    [&heard](int id, const QString&) { heard.push_back(id); });
  BoardPlayer again(game);
  again.StartLevel();
  again.SolveLevel();
  AchivimentTaskBase* task = Missions().GetAchivimentTask(kFlawlessTask);
  ASSERT_TRUE(task);
  // A third level would make it 3 if a completed stage still counted. The completion time must
  // stay too, since the next stage is timed from it.
  EXPECT_EQ(task->GetProgress().front().Cur, 2);
  EXPECT_EQ(task->Progress().CompleteTime(), completed);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(Missions().HaveNewCompleteTask().empty());

  // The claim opens the next stage, of two days timed from the completion an hour ago.
  Missions().DoReward(task);
  EXPECT_EQ(task->CurStage(), 1);
  EXPECT_EQ(task->GetProgress().front().Cur, 0);
  // Two days less the hour since completion leave 169,200 seconds, below the limit of 171,000.
  // Timed from the claim, the stage would have about 172,800 left and fail here.
  EXPECT_LT(Missions().GetAchivimentTaskCountDown(kFlawlessTask), 47 * 3600 + 1800);
}

TEST(AchivimentManager, DropsAMissionWhoseStageRanOutForGood) {
  GameDriver game(OnDay(QDate(2026, 4, 28), MissionsOpen()));
  ASSERT_TRUE(Missions().GetAchivimentTask(kFlawlessTask));
  game.Restart(49 * 3600);  // the first stage lasts two days
  EXPECT_FALSE(Missions().GetAchivimentTask(kFlawlessTask));
  // The mission leaves the open tasks but stays in the history, marked as out of date.
  ASSERT_TRUE(Missions().GetHistoryProgresses().contains(kFlawlessTask));
  EXPECT_TRUE(Missions().GetHistoryProgresses().at(kFlawlessTask).IsOutDate());
  // One more start, to show that the calendar does not make the mission anew.
  game.Restart(60);
  EXPECT_FALSE(Missions().GetAchivimentTask(kFlawlessTask));
}

TEST(AchivimentManager, CountsNothingButLoginDaysBeforeTheGuide) {
  GameDriver game(
      OnDay(QDate(2026, 4, 28), PlayerAtLevel(20).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 0); })));
  BoardPlayer player(game);
  player.StartLevel();
  player.SolveLevel();
  AchivimentTaskBase* task = Missions().GetAchivimentTask(kFlawlessTask);
  ASSERT_TRUE(task);
  // The mission is open at level 20, yet the solved level is not counted into it because the guide
  // has not been shown.
  EXPECT_EQ(task->GetProgress().front().Cur, 0);
  EXPECT_GE(Missions().GetAchivimentLoginDays(), 1);
}

TEST(AchivimentManager, OpensOnlyTheLoginRowBeforeTheModuleUnlocks) {
  // At level 3 the missions are still locked. The login row opens all the same, but it is no timed
  // mission, so the state stays 0.
  GameDriver game(OnDay(QDate(2026, 4, 28), PlayerAtLevel(3)));
  EXPECT_TRUE(Missions().GetAchivimentTask(kLoginTask));
  EXPECT_FALSE(Missions().GetAchivimentTask(kFlawlessTask));
  EXPECT_EQ(Missions().GetCurLimitTimeState(), 0);
}

// A mission that counts tournaments opens in its window as soon as the missions are open, before the player has
// tournaments: it has no gate of its own.
TEST(AchivimentManager, OpensATournamentMissionInItsWindowWhateverTheLevel) {
  struct Case {
    QDate day;
    int task;
  };
  // The shipped calendar: the first rounds of the tournament-place and the tournament-points missions.
  for (const Case& round : {Case{QDate(2026, 6, 9), 1011}, Case{QDate(2026, 6, 23), 1012}}) {
    SCOPED_TRACE(round.task);
    GameDriver game(OnDay(round.day, MissionsOpen(25)));
    ASSERT_TRUE(Missions().IsOpenModule());
    // Below the level that the feature row 9 names, which is no gate of the missions.
    ASSERT_LT(DataManager::Player().CurrentLevel,
              ConstantData::Instance().GetFunctionUnlockLevel(E_FunctionConfig::E_9));
    EXPECT_TRUE(Missions().GetAchivimentTask(round.task));
  }
}

// A clock set back a day and forth again counts no date twice; the next new date counts.
TEST(AchivimentManager, ASetBackClockCountsNoLoginDayTwice) {
  GameDriver game(OnDay(QDate(2026, 4, 28), MissionsOpen()));
  const int days = Missions().GetAchivimentLoginDays();
  const QDateTime now = GameManager::Instance().ServerTime().toUTC();
  // Visits yesterday, today, yesterday and today. Comparing with the last login date alone would
  // count a day at each change.
  for (const QDateTime& time : {now.addDays(-1), now, now.addDays(-1), now}) {
    game.SetBackendTime(time);
    // The login day is taken when the game starts, so each new time needs a restart to have an
    // effect.
    game.Restart();
    EXPECT_EQ(Missions().GetAchivimentLoginDays(), days) << qPrintable(time.toString());
  }
  game.SetBackendTime(now.addDays(1));
  game.Restart();
  EXPECT_EQ(Missions().GetAchivimentLoginDays(), days + 1);
}

TEST(AchivimentManager, KeepsMedalsAsPropsAndCompensationsThatComeEarly) {
  GameDriver game(OnDay(QDate(2026, 4, 28), MissionsOpen()));
  const int points = Missions().MedalOwnedPoint();
  // A medal is granted here as a prop of the same number: 3 and then 2 of prop 23 make five of
  // medal 23.
  DataManager::Player().AddProp(20 + 3, 3, PropFrom::Unknown);
  DataManager::Player().AddProp(23, 2, PropFrom::Unknown);
  const MedalOwned* medal = Missions().GetMedalOwned(23);
  ASSERT_TRUE(medal);
  EXPECT_EQ(medal->Count, 5);
  // Pick times are joined by "&", one for each grant and not for each medal: two grants, one
  // separator.
  EXPECT_EQ(medal->PickTime.count('&'), 1);
  EXPECT_EQ(Missions().MedalOwnedPoint(), points + 5 * AchivimentManager::MedalPoints(23));

  MedalOwned plain;
  plain.Id = 30;
  plain.Count = 2;
  plain.Extral = "-1";
  // Adds the given medals to those owned, so the five of medal 23 must remain.
  Missions().CompensateMedal({plain});
  EXPECT_EQ(Missions().GetMedalCount(30), 2);
  EXPECT_EQ(Missions().GetMedalCount(23), 5);
  game.Restart(60);
  EXPECT_EQ(Missions().GetMedalCount(23), 5);
  EXPECT_EQ(Missions().MedalOwnedPoint(),
            points + 5 * AchivimentManager::MedalPoints(23) + 2 * AchivimentManager::MedalPoints(30));
}

TEST(AchivimentManager, RestoresFromTheCloudWithoutLettingATimedMissionRunOutAtOnce) {
  GameDriver game(OnDay(QDate(2026, 4, 28), MissionsOpen()));
  AchivimentProgressSyncData cloud;
  cloud.MissionId = kFlawlessTask;
  // The single 1 stands in the column of flawless levels, so the restored task has one of its two
  // levels.
  cloud.ConditionStr = "0&0&0&0&0&0&0&0&1&0&0&0&0&0";
  MedalOwned medal;
  medal.Id = kFlawlessMedal;
  medal.Count = 2;
  medal.Extral = "-1";
  medal.PickTime = "2026-04-01 10:00:00";
  // The cloud record brings no creation time. Taken as an old one, it would let the stage run out
  // at once.
  Missions().LoadAchivimentSyncData({cloud}, {medal});

  AchivimentTaskBase* task = Missions().GetAchivimentTask(kFlawlessTask);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->GetProgress().front().Cur, 1);
  EXPECT_GT(task->GetCountDown(), 47 * 3600);  // its stage begins anew at the restore
  // A tick of the timer is when a mission that has run out could be dropped, so the restored one
  // must survive it.
  Missions().OnTimer(65);
  EXPECT_TRUE(Missions().GetAchivimentTask(kFlawlessTask));
  EXPECT_EQ(Missions().GetMedalCount(kFlawlessMedal), 2);
  // The total is made of the two restored medals alone.
  EXPECT_EQ(Missions().MedalOwnedPoint(), 2 * AchivimentManager::MedalPoints(kFlawlessMedal));
}

TEST(AchivimentIcons, GiveTheDefaultForAMissingRowAndFlyStarsInTurn) {
  GameDriver game(OnDay(QDate(2026, 4, 28), MissionsOpen()));
  int kind = 0;
  // No mission has this id. The icon and its kind fall back to defaults and the reward to 0.
  EXPECT_EQ(Missions().GetAchivimentIcon(987654, kind), "HD_Badge_Explorer");
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(Missions().GetAchivimentRewardDesc(987654), 0);
  EXPECT_EQ(Missions().AchivimentIconInstance(kFlawlessTask, {}, 5).Get<UIMedal>()->Count(), 5);

  const Node to = PageManager::Instance().GetUIMainMedalBtn();
  const Node from = to.Parent();
  // Without a star neither callback runs. A single star reports its arrival only, and three stars
  // report one beginning and one arrival for the whole flight, not one for each star.
  for (const int count : {0, 1, 3}) {
    int begun = 0;
    int arrived = 0;
    Missions().FlyMedal(
        count, from, to, {0.7F, 0.4F}, true, 0.3F, QEasingCurve::Linear, [&arrived] { ++arrived; },
        [&begun] { ++begun; }, false, false);
    // Long enough for the last star to land before the calls are counted.
    game.Advance(2);
    EXPECT_EQ(arrived, count > 0 ? 1 : 0) << count;
    EXPECT_EQ(begun, count > 1 ? 1 : 0) << count;
  }
}

}  // namespace
}  // namespace zg::test
