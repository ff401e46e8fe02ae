/*
 * Exercises the player's state through DataManager::Player(): the wallet and what it announces,
 * timed props, progress through the main levels into endless mode, and the lists of extra words.
 * Each test starts a game, changes the state and checks the getters, the events heard or the rows
 * reported. Many then restart the game to see what was stored. Items that another feature owns are
 * handed on by AddProp and leave the wallet's count at 0.
 */
#include "game/data/player/player_data.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/text.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/level_data/level_data.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config/level_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCoins = ConfigData::GOLD_ID;
constexpr int kTimedSpyglass = ConfigData::TIME_LIMIT_HINT_ID1;
constexpr int kFirstLevel = ConfigData::NORAML_GAME_START_ID;

PlayerData& Player() { return DataManager::Player(); }

// Gives the highest id below the daily levels. The dictionary is ordered by id, so its last entry
// is the last main level; the table must not be empty. Reading it from the table keeps the tests
// valid when levels are added.
int LastLevel() {
  return DataManager::Instance()
      .LevelCfgSQL()
      .SelectDictT<LevelConfig>({{"Id", "<", ConfigData::DAILY_GAME_START_ID}})
      .rbegin()
      ->first;
}

int SecondsLeft() { return TimeLimitPropManager::Instance().GetRemainSeconds(kTimedSpyglass); }

/// Notes what the wallet tells the rest of the game about the coins.
struct CoinListener : Mortal {
  CoinListener() {
    // Notes a change as "from>to", so a rise from 200 to 250 reads "200>250".
    Player().RegisterPropCountChanged(kCoins, this, [this](int from, int to) { heard += Format("{0}>{1}", from, to); });
    EventDispatcher::AddEventListener(EventKey::CostGold, this,
                                      [this](int cost) { heard += Format("cost {0}", cost); });
    EventDispatcher::AddEventListener(EventKey::E_RefreshGoldCount, this, [this] { heard += "refresh"; });
    EventDispatcher::AddEventListener(EventKey::E_PropTaskProgress, this, [this] { heard += "task"; });
  }
  // Hands over the notes and empties the list in one go, so each check sees only what was heard
  // since the one before.
  QStringList Take() { return std::exchange(heard, {}); }

  QStringList heard;
};

TEST(Wallet, StartsWith200CoinsAndKeepsWhatIsEarnedAndSpent) {
  GameDriver game;
  CoinListener listener;
  // Drops the sounds of the launch, so that the list below holds only those of the two items.
  game.Sounds().Clear();

  Player().AddProps({{kCoins, 50}, {ConfigData::SHUFFLE_ID, 2}}, PropFrom::Chapter);
  EXPECT_THAT(listener.Take(), ElementsAre("200>250", "refresh"));
  EXPECT_THAT(game.Sounds().Played(), ElementsAre("get_prop", "get_prop"));
  EXPECT_TRUE(Player().DebitBalance(30));
  // The order matters here: the cost is announced first, then the new count, the refresh and the
  // task progress.
  EXPECT_THAT(listener.Take(), ElementsAre("cost 30", "250>220", "refresh", "task"));
  // Spending 0 succeeds and is announced as a cost, but no change of count is sent because the
  // count stays at 220.
  EXPECT_TRUE(Player().UseProp(kCoins, 0));
  EXPECT_THAT(listener.Take(), ElementsAre("cost 0", "refresh", "task"));

  // One more than the 220 in the wallet. A refused payment takes nothing and announces nothing.
  EXPECT_FALSE(Player().UseProp(kCoins, 221));
  EXPECT_FALSE(Player().DebitBalanceFrameGold(1));
  EXPECT_THAT(listener.Take(), IsEmpty());

  game.Restart();
  EXPECT_EQ(Player().GetBalance(), 220);
  EXPECT_TRUE(Player().UseProp(ConfigData::SHUFFLE_ID, 2));
  EXPECT_FALSE(Player().UseProp(ConfigData::SHUFFLE_ID, 1));
}

TEST(Wallet, NoCreditGoesBelowZeroOrOverflows) {
  GameDriver game;
  CoinListener listener;
  // 200 - 300 stops at 0 instead of going to -100. With the refresh turned off the wallet changes
  // silently.
  Player().AddProp(kCoins, -300, PropFrom::Command, false, false, /*refreshPropCount=*/false);
  EXPECT_EQ(Player().GetBalance(), 0);
  EXPECT_THAT(listener.Take(), IsEmpty());
  Player().RefreshPropCount();
  // The late announcement carries the present count on both sides, not the 200 from before.
  EXPECT_THAT(listener.Take(), ElementsAre("0>0"));
  game.Restart();
  EXPECT_EQ(Player().GetBalance(), 0);

  Player().AddProp(kCoins, -1, PropFrom::Command);
  EXPECT_EQ(Player().GetBalance(), 0);
  // One below the largest int, so a credit of 5 has room for only 1. The sum has to be limited
  // before it is formed, as signed overflow is undefined in C++.
  Player().SyncPropFromFirebase(kCoins, std::numeric_limits<int>::max() - 1);
  Player().CreditBalance(5, PropFrom::Command);
  EXPECT_EQ(Player().GetBalance(), std::numeric_limits<int>::max());
}

TEST(Wallet, SomeItemsNeverEnterIt) {
  GameDriver game;
  // The wheel may hold spins already, so the test compares the gain and not the total.
  const int spins = WheelManager::Instance().RemainLevelFreeCount;
  for (const int id : {kTimedSpyglass, kFreeSpinId, kLevelsGainedId, kBadgePointsId, kVictoryPointsId}) {
    Player().AddProp(id, 3, PropFrom::Command);
    EXPECT_EQ(Player().GetPropCount(id), 0) << id;
  }
  // The spyglass's minutes are reported as seconds; the free spins go to the wheel, the rest nowhere.
  EXPECT_EQ(JsonText(LastReportedRow(game, "getreward_new"), "limitItem"), "180");
  EXPECT_EQ(WheelManager::Instance().RemainLevelFreeCount, spins + 3);
}

// Whatever the order in which the features start, an item that two of them claim goes to the one that comes first.
TEST(Wallet, AnItemGoesToTheFirstOwnerInTheFixedOrder) {
  GameDriver game;
  constexpr int kClaimed = 777;
  QStringList credited;
  const auto owner = [&](PlayerData::ItemOwnerKind kind, const QString& name) {
    // The name is copied into the callback, since the parameter is gone by the time an item is
    // credited.
    Player().SetItemOwner(
        kind, [](int id) { return id == kClaimed; }, [&credited, name](int, int, PropFrom) { credited << name; });
  };
  // Registered in another order than the fixed one: the frame wins although it came last, and the
  // medal takes over once it is there. Each credit reaches one owner only.
  owner(PlayerData::ItemOwnerKind::FreeSpin, "spins");
  owner(PlayerData::ItemOwnerKind::HeadIconChip, "icon");
  owner(PlayerData::ItemOwnerKind::HeadFrameChip, "frame");
  Player().AddProp(kClaimed, 1, PropFrom::Command);
  owner(PlayerData::ItemOwnerKind::Medal, "medal");
  Player().AddProp(kClaimed, 1, PropFrom::Command);
  EXPECT_THAT(credited, ElementsAre("frame", "medal"));
  EXPECT_EQ(Player().GetPropCount(kClaimed), 0);
}

TEST(Wallet, ABeeUseIsReportedWithTheBoardsAnswersAlsoWhenItIsRefused) {
  GameDriver game(PlayerAtLevel(30));
  BoardPlayer player(game);
  player.StartLevel();
  const QString first = player.SwipeAnswer();
  const QString second = player.SwipeAnswer();
  QString allLatestFirst;
  for (const QString& answer : GameSceneController::Instance().CurrentLevelData()->MapData().AllAnswers()) {
    // The report lists answers latest first with an underscore after each, so A followed by B
    // becomes "B_A_".
    allLatestFirst.prepend(answer + '_');
  }
  // Brings the wallet to exactly one bee, whatever it held: with 3 bees this adds -2.
  Player().AddProp(ConfigData::BEE_ID, 1 - Player().GetPropCount(ConfigData::BEE_ID), PropFrom::Command);
  const int known = BoardPlayer::Board().AnswerKnowCount();
  const int reversedKnown = BoardPlayer::Board().ReverseAnswerKnowCount();
  const size_t before = ReportedRows(game, "HintConsumeNew").size();

  // The first use takes the only bee and the second is refused, so the count is 0 after both. Both
  // must be reported with the same answers and counts.
  for (const int bees : {0, 0}) {
    Player().UseBeeProp(1);
    EXPECT_EQ(Player().GetPropCount(ConfigData::BEE_ID), bees);
    const Json row = LastReportedRow(game, "HintConsumeNew");
    EXPECT_EQ(JsonText(row, "hintType"), "beehint");
    EXPECT_EQ(JsonText(row, "answerLeft"), QString::number(known));
    EXPECT_EQ(JsonText(row, "answerOpposite"), QString::number(reversedKnown));
    EXPECT_EQ(JsonText(row, "spendCoin"), "0");
    EXPECT_EQ(JsonText(row, "FoundBeforeShuffle"), second + '_' + first + '_');
    EXPECT_EQ(JsonText(row, "UnfoundAvailable"), allLatestFirst);
    EXPECT_FALSE(JsonText(row, "answerstage").isEmpty());
  }
  EXPECT_EQ(ReportedRows(game, "HintConsumeNew").size(), before + 2);
}

TEST(TimeLimitProp, RunsOnTheDeviceClockAndGainsNothingWhenThatGoesBack) {
  GameDriver game;
  // A day away from the game's own date, so a countdown that ran on another clock than the
  // device's would give other numbers.
  const QDateTime start = game.Options().date.addDays(1);
  DeviceClock::Set(start);
  EXPECT_EQ(SecondsLeft(), 0);
  Player().AddProp(kTimedSpyglass, 30, PropFrom::Shop);
  DeviceClock::Set(start.addSecs(1200));
  // The 30 are minutes: 1800 seconds less the 1200 that have passed.
  EXPECT_EQ(SecondsLeft(), 600);

  // The clock goes back by 4800 seconds. Measured against the old expiry, 5400 seconds would be
  // left, but the remainder stays at 600.
  DeviceClock::Set(start.addSecs(-3600));
  EXPECT_EQ(SecondsLeft(), 600);
  Player().AddProp(kTimedSpyglass, 30, PropFrom::Shop);
  game.Restart();
  DeviceClock::Set(start.addSecs(-3600 + 100));
  // 600 left plus 1800 bought make 2400, less the 100 that ran after the restart.
  EXPECT_EQ(SecondsLeft(), 2300);

  // 3600 seconds after the purchase the 2400 are used up. Turning the clock back a day afterwards
  // does not revive them.
  DeviceClock::Set(start);
  EXPECT_EQ(SecondsLeft(), 0);
  DeviceClock::Set(start.addDays(-1));
  EXPECT_EQ(SecondsLeft(), 0);
}

TEST(TimeLimitProp, RefusesCountedPropsAndEndsAnExpiryItCannotRead) {
  GameDriver game;
  TimeLimitPropManager& props = TimeLimitPropManager::Instance();
  DataManager& data = DataManager::Instance();
  struct LogLines : Mortal {
    LogLines() {
      EngineLog::Listen(this, [this](LogLevel, const QString& line) { lines << line; });
    }
    QStringList lines;
  } log;

  // A prop that is counted rather than timed is refused: the two calls leave two log lines, and no
  // remaining time is stored under its key.
  props.AddProp(ConfigData::HINT_ID1, 30, PropFrom::Shop);
  EXPECT_EQ(props.GetRemainSeconds(ConfigData::HINT_ID1), 0);
  EXPECT_EQ(log.lines.filter("10002 is not time limit prop!").size(), 2);
  EXPECT_EQ(data.GetInt(TimeLimitPropManager::RemainSecondsKey(ConfigData::HINT_ID1), -1), -1);

  // Three ways to be unreadable: no date at all, a day that does not exist, and a time without its
  // seconds.
  for (const char* expiry : {"morgen", "2026/2/30 10:00:00", "2026/06/10 10:00"}) {
    SCOPED_TRACE(expiry);
    // Leaves 600 seconds on record, so that only the unreadable expiry can end the prop.
    data.SetInt(TimeLimitPropManager::RemainSecondsKey(kTimedSpyglass), 600);
    data.SetString(TimeLimitPropManager::ExpireTimeKey(kTimedSpyglass), expiry);
    EXPECT_FALSE(props.HasTimeLimitProp(kTimedSpyglass));
    // The default is -1, so a 0 shows that the query itself wrote the ended state back.
    EXPECT_EQ(data.GetInt(TimeLimitPropManager::RemainSecondsKey(kTimedSpyglass), -1), 0);
    EXPECT_EQ(data.GetString(TimeLimitPropManager::ExpireTimeKey(kTimedSpyglass), "none"), "");
  }
}

TEST(Progress, OnlyTheNewestLevelMovesItOn) {
  GameDriver game;
  EXPECT_EQ(Player().GetMaxFinishedMainLevel(), 0);
  Player().CurrentLevelFinished();
  Player().CurrentLevelFinished();  // The first level again, now as a replay.
  game.Restart();
  EXPECT_EQ(Player().CurrentLevel, kFirstLevel + 1);
  EXPECT_EQ(Player().GetMaxFinishedMainLevel(), kFirstLevel);
  // The replay adds nothing to the total of completed levels either.
  EXPECT_EQ(UPlayerPrefs::GetInt("CompleteNormalTotal"), 1);
}

TEST(Progress, TheLastLevelUnlocksEndlessModeUntilMoreLevelsArrive) {
  GameDriver game;
  int unlocks = 0;
  EventDispatcher::AddEventListener(EventKey::UnlockEndlessLevel, &game, [&] { ++unlocks; });
  const int last = LastLevel();
  // With these flags the player is left on level last - 1. The first update moves on to the last
  // level, and the second finishes it and unlocks endless mode.
  Player().SkipLevel(last - 1, false, true);
  Player().UpdateCurrentLevel();
  EXPECT_FALSE(Player().AllCommonLevelFinish);
  Player().UpdateCurrentLevel();
  EXPECT_EQ(unlocks, 1);
  game.Restart();
  EXPECT_EQ(Player().GetMaxFinishedMainLevel(), last);

  Player().OnSyncOne(1, last - 5);  // As if five levels had come with an update.
  game.Restart();
  EXPECT_EQ(Player().CurrentLevel, last - 4);
  // The start before moved the player from last - 5 to the first unplayed level, last - 4. A
  // second start must not move them again.
  game.Restart();
  EXPECT_EQ(Player().CurrentLevel, last - 4);
  EXPECT_FALSE(Player().AllCommonLevelFinish);
}

// A level that has come with an update moves the player on at the start, before the cloud copy is ready. The cloud
// copy counts on from its stored version all the same: counting from 0 would make the next start take the cloud's older
// copy for a newer one.
TEST(Progress, ALevelBookedAtTheStartKeepsTheCloudCopysVersion) {
  GameDriver game;
  const int last = LastLevel();
  Player().SkipLevel(last, true, false);
  Player().OnSyncOne(1, last - 5);  // As if five levels had come with an update.
  // A version far above 0 makes a count that began afresh easy to tell from one that carried on.
  UPlayerPrefs::SetInt("FirebaseLocalDataVer", 1000);
  game.Restart();
  EXPECT_EQ(Player().CurrentLevel, last - 4);
  EXPECT_GT(FirebaseSyncManager::Instance().LocalGlobalVer(), 1000);
}

TEST(Progress, ARestoreNeitherSkipsALevelNorRepeatsTheLast) {
  GameDriver game;
  Player().SkipLevel(LastLevel(), true, false);
  Player().SetEndlessLevelIndex(12, false);
  game.Restart();
  EXPECT_TRUE(Player().AllCommonLevelFinish);
  EXPECT_EQ(Player().EndlessLevelIndex, 12);

  // A restore to 5 counts the first five levels as done, so play goes on at kFirstLevel + 5 and
  // endless mode ends.
  Player().SkipLevel(5, true, false);
  game.Restart();
  EXPECT_EQ(Player().CurrentLevel, kFirstLevel + 5);
  EXPECT_FALSE(Player().AllCommonLevelFinish);
}

// A compensation that reaches the last level leaves it to be played; the endless mode comes once it is passed.
TEST(Progress, ACompensationToTheLastLevelLeavesItToBePlayed) {
  GameDriver game;
  const int last = LastLevel();
  Player().SkipLevel(last, false, true);
  EXPECT_FALSE(Player().AllCommonLevelFinish);
  EXPECT_EQ(Player().GetMaxFinishedMainLevel(), last - 1);
  game.Restart();
  EXPECT_EQ(Player().CurrentLevel, last);
  EXPECT_FALSE(Player().AllCommonLevelFinish);

  // Now the last level is really passed, so the same compensation no longer takes endless mode
  // away. One to last - 3 does, and leaves last - 4 as the highest finished level.
  Player().UpdateCurrentLevel();
  Player().SkipLevel(last, false, true);
  EXPECT_TRUE(Player().AllCommonLevelFinish);
  Player().SkipLevel(last - 3, false, true);
  EXPECT_FALSE(Player().AllCommonLevelFinish);
  EXPECT_EQ(Player().GetMaxFinishedMainLevel(), last - 4);
}

TEST(ExtraWords, EachKindOfLevelHasItsOwnList) {
  GameDriver game(PlayerAtLevel(5));
  Player().AddExtraWord("EIS");
  Player().AddExtraWord("BÄR");
  // PlayLevel decides which list a word goes to: the daily level and the replayed first level each
  // get their own, apart from that of the current level.
  Player().PlayLevel = ConfigData::DAILY_GAME_START_ID;
  Player().AddExtraWord("TAG");
  Player().PlayLevel = kFirstLevel;
  Player().AddExtraWord("ALT");
  EXPECT_THAT(Player().GetExtraWord(), ElementsAre("ALT"));
  // The total follows the kind of level too: it is 1 in the replay and 2 back on the current
  // level.
  EXPECT_EQ(Player().GetExtraWordTotalCount(), 1);

  game.Restart();
  EXPECT_THAT(Player().GetExtraWord(), ElementsAre("EIS", "BÄR"));
  EXPECT_THAT(Player().GetPreLevelExtraWord(), IsEmpty());
  // Empties the current level's list only; its total stays at 2 and the daily list keeps "TAG".
  Player().ClearExtraWord();
  EXPECT_THAT(Player().GetExtraWord(), IsEmpty());
  EXPECT_EQ(Player().GetExtraWordTotalCount(), 2);
  EXPECT_THAT(Player().GetDailyLevelExtraWord(), ElementsAre("TAG"));
}

}  // namespace
}  // namespace zg::test
