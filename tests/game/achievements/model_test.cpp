/*
 * Checks the parts beneath the mission manager: how times and durations are read, how a record
 * keeps its counts, which arguments a condition accepts, and how tasks complete, pay and change
 * stage. Most tests build a row from the fixtures, pass arguments to CheckCondition and read the
 * counts back from the task or its record. A GameDriver is started first wherever records are
 * used, since they are written to its database. The endless and the timed tasks share one base, so
 * the tests cast where they need the times or positions of one kind.
 */
#include <gmock/gmock.h>

#include <QTimeZone>

#include "fixtures.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_tasks.h"
#include "game/achievements/model/achiviment_time.h"
#include "game/achievements/model/medal_records.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using Type = AchivimentConditionType;

// Fills in what the word conditions look at and leaves the rest at its defaults.
AchivimentCheckArgument Word(const QString& word, bool bonus = false) {
  AchivimentCheckArgument argument;
  argument.Word = word;
  argument.IsBouns = bonus;
  return argument;
}

TEST(AchivimentTime, ReadsEveryDurationThroughOneParser) {
  EXPECT_EQ(AchivimentTime::ParseDurationSeconds("24:00:00"), 86400);
  // Hours may go beyond 23, while minutes may not reach 60, as the refused "1:60:00" shows.
  EXPECT_EQ(AchivimentTime::ParseDurationSeconds("48:30:05"), 48 * 3600 + 30 * 60 + 5);
  // A number before a dot counts days: 24 + 12 = 36 hours.
  EXPECT_EQ(AchivimentTime::ParseDurationSeconds("1.12:00:00"), 36 * 3600);
  for (const char* bad : {"", "24", "1:60:00", "a:b:c", "-1:00:00", "12:00"}) {
    EXPECT_FALSE(AchivimentTime::ParseDurationSeconds(bad)) << bad;
  }
  EXPECT_EQ(AchivimentTime::SumDurationSeconds("24:00:00;48:00:00"), 72 * 3600);
  // A stage without a duration adds nothing to the sum, but a part that does not read, as in the
  // next check, makes the whole sum fail.
  EXPECT_EQ(AchivimentTime::SumDurationSeconds("-1;24:00:00"), 86400);
  EXPECT_FALSE(AchivimentTime::SumDurationSeconds("24:00:00;later"));
}

TEST(AchivimentTime, ReadsTheConfigurationsTimesAsUtcInBothForms) {
  const QDateTime morning(QDate(2026, 6, 1), QTime(8, 5, 9), QTimeZone::utc());
  EXPECT_EQ(AchivimentTime::ParseConfigTime("2026/6/1 8:05:09"), morning);
  // Outer blanks and missing leading zeros are accepted, with either dashes or slashes.
  EXPECT_EQ(AchivimentTime::ParseConfigTime(" 2026-06-01 08:5:9 "), morning);
  // A date without a time means midnight, which is 8:05:09 before the morning above.
  EXPECT_EQ(AchivimentTime::ParseConfigTime("2026/06/01"), morning.addSecs(-(8 * 3600 + 5 * 60 + 9)));
  // A time must have its seconds, and text left over at the end is refused rather than ignored.
  for (const char* bad : {"", "2026/13/1", "2026/6/1 25:00:00", "2026/6/1 8:05", "1.6.2026", "2026/6/1 8:05:09 x"}) {
    EXPECT_FALSE(AchivimentTime::ParseConfigTime(bad)) << bad;
  }
}

TEST(AchivimentRecord, KeepsOneCountForEachStageAndReadsBadTextsAsZeros) {
  GameDriver game;
  PlayerAchivimentRecord record = PlayerAchivimentRecord::New(7);
  EXPECT_EQ(record.Row().InitialLetterWordCount, "0");
  EXPECT_FALSE(record.Row().CreateTick.isEmpty());
  // Four counts go to the first stage. UpdateStage then appends a zero for the next, which the
  // following call raises to 1, so the column reads "4;1".
  for (int i = 0; i < 4; ++i) record.AddCount(CountColumn::InitialLetter);
  record.UpdateStage();
  record.AddCount(CountColumn::InitialLetter);
  EXPECT_EQ(record.Row().InitialLetterWordCount, "4;1");
  record.SetCount(CountColumn::TournamentRank, 3);
  // SetCount replaces the value where AddCount adds to it: 7 stays, not 10.
  record.SetCount(CountColumn::TournamentRank, 7);
  EXPECT_EQ(record.CurrentCount(CountColumn::TournamentRank), 7);
  // Columns are joined by "&" and the stages within a column by ";". The rank reads "0;7" because
  // it was set in the second stage.
  EXPECT_EQ(record.ConditionToString(), "4;1&0;0&0;0&0;0&0;0&0;0&0;0&0;0&0;0&0;0&0;7&0;0&0;0&0;0");

  // What was written is what is read back.
  const auto stored = DataManager::Instance().LocalSQLite3Operate().SelectTbyId<PlayerAchivimentData>(7);
  // No save is called here, so the changes above must have written the row themselves.
  ASSERT_TRUE(stored);
  EXPECT_EQ(PlayerAchivimentRecord(*stored).Counts(CountColumn::InitialLetter), (std::vector<int>{4, 1}));

  PlayerAchivimentData damaged = *stored;
  // Phases count from 0, so phase 2 needs three counts. The text "x;" gives none that read, and
  // all three become 0.
  damaged.CurPhase = 2;
  damaged.ReverseWordCount = "x;";
  EXPECT_EQ(PlayerAchivimentRecord(damaged).Counts(CountColumn::Reverse), (std::vector<int>{0, 0, 0}));

  PlayerAchivimentRecord restored = PlayerAchivimentRecord::Restore(8, "", "", 0, 2, 2, 2);
  // Gives three columns of three stages. The columns after them are filled with zeros to the same
  // length, and the empty creation time is replaced.
  restored.SetConditionString({"1;2;3", "0;0;1", "5;5;5"});
  EXPECT_EQ(restored.Row().LenthWordCount, "5;5;5");
  EXPECT_EQ(restored.Row().BounsLevelCount, "0;0;0");
  EXPECT_FALSE(restored.Row().CreateTick.isEmpty());
}

TEST(AchivimentRecord, MigratesTheFlagsOfOldRecords) {
  GameDriver game;
  // Passes an old row through CheckUpdate and returns how many stages are then completed and how
  // many claimed.
  const auto migrated = [](const QString& flags, int id = 9) {
    PlayerAchivimentData row;
    row.AchivimentId = id;
    row.FinishedFlag = flags;
    PlayerAchivimentRecord record(row);
    record.CheckUpdate();
    return std::pair(record.CompleteNum(), record.RewardedNum());
  };
  // One digit stands for each stage: 2 is claimed, 1 completed and 0 still open. "2210" therefore
  // has three completed stages, two of them claimed.
  EXPECT_EQ(migrated("2210"), std::pair(3, 2));
  EXPECT_EQ(migrated("221"), std::pair(3, 2));
  EXPECT_EQ(migrated("0"), std::pair(0, 0));
  EXPECT_TRUE(DataManager::Instance().LocalSQLite3Operate().SelectTbyId<PlayerAchivimentData>(9));
  migrated("", 10);  // nothing to migrate, so nothing is written
  EXPECT_FALSE(DataManager::Instance().LocalSQLite3Operate().SelectTbyId<PlayerAchivimentData>(10));
}

TEST(AchivimentCondition, GatesWordsByTheirRules) {
  GameDriver game;
  struct Case {
    const char* column;
    Type type;
    const char* value;
    int bonusValid;
    AchivimentCheckArgument argument;
    int counted;
  };
  // In "AEI,3" the letters come first and the number of words needed second; case matters, so
  // "abend" fails. In "5,20" the length must match exactly, and "ÄPFEL" has five letters although
  // UTF-8 takes six bytes. With bonusValid at -1, bonus words do not count as valid words, but
  // they still count for the bonus condition.
  const std::vector<Case> cases = {
      {"initial", Type::condition_initialLetter, "AEI,3", 0, Word("ABEND"), 1},
      {"initial", Type::condition_initialLetter, "AEI,3", 0, Word("BAUM"), 0},
      {"initial", Type::condition_initialLetter, "AEI,3", 0, Word("abend"), 0},
      {"include", Type::condition_includeLetter, "XY,1", 0, Word("AXT"), 1},
      {"length", Type::condition_lenthWord, "5,20", 0, Word("ÄPFEL"), 1},
      {"length", Type::condition_lenthWord, "5,20", 0, Word("APFELN"), 0},
      {"valid", Type::condition_valideWord, "10", -1, Word("HAUS", true), 0},
      {"valid", Type::condition_valideWord, "10", 0, Word("HAUS", true), 1},
      {"bonus", Type::condition_bonusWord, "10", -1, Word("HAUS", true), 1},
  };
  for (const Case& c : cases) {
    AchievementConfig row = TimedMission();
    row.bonusValid = c.bonusValid;
    // Writing through the cast is allowed because the reference points into `row`, which is itself
    // not const.
    QString& column = const_cast<QString&>(AchivimentCondition::ColumnText(row, c.type));
    // The same rule is repeated three times, as the row has three stages.
    column = QString(c.value) + ";" + c.value + ";" + c.value;
    auto task = Build(row);
    ASSERT_TRUE(task) << c.column;
    task->CheckCondition(c.type, c.argument);
    EXPECT_EQ(task->GetProgress().front().Cur, c.counted) << c.column << " " << c.argument.Word.toStdString();
  }
}

TEST(AchivimentCondition, CountsLevelsRanksAndDays) {
  GameDriver game;
  AchievementConfig row = TimedMission();
  // Without a duration the mission has a single stage, so the reward lists are cut to one part as
  // well.
  row.duration = "-1";
  row.PropReward = "[10010,30]";
  row.BadgeAmount = "1";
  row.dailyInterval = "2024/5/1,2024/5/7";
  auto daily = Build(row);
  // Both ends of the range belong to it: 1 to 7 May make seven days.
  EXPECT_EQ(daily->GetProgress().front().Total, 7);
  // The first two dates lie just outside the range and the last two are its ends, so two of the
  // four count.
  for (const QDate day : {QDate(2024, 4, 30), QDate(2024, 5, 8), QDate(2024, 5, 1), QDate(2024, 5, 7)}) {
    AchivimentCheckArgument argument;
    argument.CompleteDaily = QDateTime(day, QTime(0, 0), Qt::UTC);
    daily->CheckCondition(Type::condition_specificDaily, argument);
  }
  EXPECT_EQ(daily->GetProgress().front().Cur, 2);

  row = TimedMission();
  row.tournamentRank = "10;10;10";
  auto rank = Build(row);
  AchivimentCheckArgument argument;
  // A smaller rank is the better one: 12 misses the limit of 10 and 3 meets it.
  argument.TournamentRank = 12;
  rank->CheckCondition(Type::condition_tournamentRank, argument);
  EXPECT_EQ(rank->Progress().CompleteNum(), 0);
  argument.TournamentRank = 3;
  rank->CheckCondition(Type::condition_tournamentRank, argument);
  EXPECT_EQ(rank->Progress().CompleteNum(), 1);
  EXPECT_EQ(rank->Progress().CurrentCount(CountColumn::TournamentRank), 3);

  row = TimedMission();
  // In "3,2" a level needs three bonus words, and two such levels are asked for.
  row.BonusLevel = "3,2;3,2;3,2";
  row.newLevel = "2,5;2,5;2,5";
  auto levels = Build(row);
  AchivimentCheckArgument finished;
  // The main level counts as a new level but has too few bonus words. The daily level after it has
  // enough, yet is no new level. Each column thus gets its 1 from a different call.
  finished.BounsCountOnFinishLevel = 2;
  finished.CompleteLevelType = LevelType::MainLevel;
  levels->CheckCondition(Type::condition_bonusLevel, finished);
  levels->CheckCondition(Type::condition_newLevel, finished);
  finished.BounsCountOnFinishLevel = 3;
  finished.CompleteLevelType = LevelType::DailyLevel;
  levels->CheckCondition(Type::condition_bonusLevel, finished);
  levels->CheckCondition(Type::condition_newLevel, finished);
  EXPECT_EQ(levels->Progress().CurrentCount(CountColumn::BounsLevel), 1);
  EXPECT_EQ(levels->Progress().CurrentCount(CountColumn::NewLevel), 1);
}

TEST(AchivimentTask, CompletesClaimsAndMovesThroughItsStages) {
  GameDriver game;
  AchievementConfig row = TimedMission();
  row.zeroFault = "1;2;1";
  row.ProcessScales = "50,100,101";
  auto task = Build(row);
  const int coins = DataManager::Player().GetBalance();

  task->CheckCondition(Type::condition_zeroFault, {});
  EXPECT_TRUE(task->IsHaveUnclaimReward());
  EXPECT_EQ(task->CurStage(), 0);  // a timed stage waits for its claim
  // Ignored while the claim is open, so the count stays at 1 and nothing is carried into the next
  // stage.
  task->CheckCondition(Type::condition_zeroFault, {});
  EXPECT_EQ(task->Progress().CurrentCount(CountColumn::ZeroFault), 1);

  // Returns the index of the stage that was paid, or -1 when nothing is due, as the second claim
  // shows below.
  EXPECT_EQ(task->DoReward(), 0);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 30);
  EXPECT_EQ(task->CurStage(), 1);
  EXPECT_EQ(task->Progress().Row().ZeroFaultCount, "1;0");
  EXPECT_EQ(task->DoReward(), -1);

  // The second stage asks for two, so both calls are needed before it can be claimed.
  task->CheckCondition(Type::condition_zeroFault, {});
  task->CheckCondition(Type::condition_zeroFault, {});
  EXPECT_EQ(task->DoReward(), 1);
  task->CheckCondition(Type::condition_zeroFault, {});
  // Finished means that the last stage is complete; its reward can still be claimed afterwards.
  EXPECT_TRUE(task->IsFinished());
  EXPECT_EQ(task->DoReward(), 2);
  // The sum over the stages of the row: 1 + 1 + 2.
  EXPECT_EQ(task->GetMedalCountAllStage(), 4);
  EXPECT_EQ(task->GetTaskConditionStr(), "condition_zeroFault_1;2;1");
}

TEST(AchivimentTask, TimesItsStagesFromCreationAndCompletion) {
  GameDriver game;
  auto task = Build(TimedMission());
  // The cast relies on a row with a time window being built as the timed kind of task.
  auto* timed = static_cast<AchivimentLimitTimeTask*>(task.get());
  const QDateTime created = AchivimentTime::ParseRecordTime(task->Progress().CreateTick());
  EXPECT_EQ(timed->EndTick(), created.addSecs(86400));
  // A day has 86,400 seconds; the margin of 400 covers the time that passes since creation.
  EXPECT_GT(task->GetCountDown(), 86000);

  AchievementConfig window = TimedMission();
  // A stage without a duration of its own lasts until the end of the mission's window, here
  // midnight on 30 June.
  window.duration = "-1;24:00:00";
  window.PropReward = "-1;-1";
  window.BadgeAmount = "1;1";
  auto whole = Build(window);
  EXPECT_EQ(static_cast<AchivimentLimitTimeTask*>(whole.get())->EndTick(),
            QDateTime(QDate(2026, 6, 30), QTime(0, 0), Qt::UTC));

  // Rows that do not read are refused when the mission is made.
  AchievementConfig bad = TimedMission();
  bad.duration = "24:00:00;zwei Tage;24:00:00";
  EXPECT_THROW(Build(bad), std::runtime_error);
  AchievementConfig unequal = TimedMission();
  // One reward part against three durations: the stages do not agree, so the row is refused. Two
  // condition stages below fail for the same reason.
  unequal.PropReward = "-1";
  unequal.BadgeReward = 0;
  EXPECT_THROW(Build(unequal), std::runtime_error);
  AchievementConfig conditionStages = TimedMission();
  conditionStages.usedHint = "1;2";
  EXPECT_THROW(Build(conditionStages), std::runtime_error);
}

TEST(AchivimentEndlessTask, PaysAMedalAtEachPositionOfItsRule) {
  GameDriver game;
  // Each bracket gives first position, step and last position: 1, 2, 3 and then 5, 10, 15, 20.
  const AchivimentEndlessTaskLogic logic("[1,1,3][5,5,20]");
  EXPECT_THAT(logic.GetAllRawardPos(12), ElementsAre(1, 2, 3, 5, 10));
  EXPECT_EQ(logic.NextPos(3), 5);
  // Looks strictly beyond the given position: 4 leads to 5, but 5 leads to 10. After the last
  // position the answer is 0.
  EXPECT_EQ(logic.NextPos(4), 5);
  EXPECT_EQ(logic.NextPos(5), 10);
  EXPECT_EQ(logic.NextPos(20), 0);
  // The index counts from 0 over seven positions, so 4 gives 10 and 7 lies past the end.
  EXPECT_EQ(logic.PosAt(4), 10);
  EXPECT_EQ(logic.PosAt(7), 0);
  EXPECT_THROW(AchivimentEndlessTaskLogic(""), std::runtime_error);

  AchievementConfig row = EmptyMission(7001);
  row.loginDays = "[1,1,3][5,5,20]";
  row.BadgeReward = 1;
  auto task = Build(row);
  auto* login = static_cast<AchivimentEndlessTask*>(task.get());
  for (int day = 0; day < 5; ++day) task->CheckCondition(Type::condition_loginDays, {});
  // Five logins pass the positions 1, 2, 3 and 5, which makes four completions; the next is due at
  // 10.
  EXPECT_EQ(task->Progress().CompleteNum(), 4);
  EXPECT_EQ(login->GetNextRewardPos(), 10);
  EXPECT_EQ(login->GetFirstCanRewardPosAtNow(), 1);
  // Claims are paid one position at a time, from the earliest on, and return its index.
  EXPECT_EQ(task->DoReward(), 0);
  EXPECT_EQ(task->DoReward(), 1);
  const MedalOwned* medal = AchivimentManager::Instance().GetMedalOwned(1);
  ASSERT_TRUE(medal);
  EXPECT_EQ(medal->Count, 2);
  EXPECT_EQ(medal->Extral, "2");
  // Positions remain after 5, so the task goes on although two rewards were claimed.
  EXPECT_FALSE(task->IsFinished());

  // A stored login count ahead of its completions catches up when the mission is built.
  PlayerAchivimentRecord ahead = PlayerAchivimentRecord::New(7002);
  ahead.UpdateValue(3, 0, "", 7);
  row.Id = 7002;
  row.loginDays = "[1,1,7]";
  // Create alone does the catching up, without OnCreateSuccess. Seven logins reach all seven
  // positions of the rule, so the completions go from 3 to 7.
  EXPECT_EQ(AchivimentTaskBase::Create(row, ahead)->Progress().CompleteNum(), 7);
}

TEST(MedalRecords, KeepTheNewest21PickTimes) {
  QStringList times;
  // Runs from 25 June down to 1 June, newest first, so the cut must fall at the end of the list to
  // keep the front as it is.
  for (int i = 0; i < 25; ++i) times << QString("2026-06-%1 10:00:00").arg(25 - i, 2, 10, QChar('0'));
  const MedalOwned medal = MakeMedalOwned(3, 25, times.join('&'), "-1");
  EXPECT_EQ(PickTimeList(medal).size(), kMaxPickTimes);
  EXPECT_EQ(PickTimeList(medal).front(), "2026-06-25 10:00:00");
}

}  // namespace
}  // namespace zg::test
