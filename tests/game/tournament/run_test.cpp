/*
 * Tests the tournament from its award texts up to whole runs against the simulated backend. Points
 * collect in ScoreInLevel records kept in UPlayerPrefs; they count once their level is finished,
 * and the join or an upload carries them to the server, after which the records go. The manager
 * holds the active Champship, whose phase follows the server's clock, and after the end an
 * unclaimed award waits there until DoReward is answered. The tests of single parts work with
 * configs set around the current server time, while the journeys start on a fixed Saturday and
 * move the backend's clock to Monday.
 */
#include <gmock/gmock.h>

#include "engine/base/engine_log.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/game_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/run/champ_award.h"
#include "game/tournament/run/champ_messages.h"
#include "game/tournament/run/champship.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

// The prop id of the coins: CoinsOf adds up this prop alone, and the journeys compare the player's
// count of it before and after a claim.
constexpr int kCoins = 10010;

using Props = std::vector<PropLocalData>;

TEST(TournamentAwards, ReadsTheBlockOfTheRoomQualityAndTheEntryOfTheRank) {
  // A star parts the blocks by room quality, counted from 0, a bar parts the ranks, counted from
  // 1, a comma parts the props and an underscore the id from its count. Rank 2 in quality 1 is the
  // second entry of the second block, 400 coins.
  const QString award = "10010_300,10002_2|10010_200*10010_500|10010_400";
  struct Case {
    int rank;
    int quality;
    Props props;
  };
  // A rank or quality without an entry gives no props and is no error: rank 3 of two, quality 2 of
  // blocks 0 and 1, and ranks below 1.
  for (const Case& c : {Case{1, 0, {{kCoins, 300}, {10002, 2}}}, Case{2, 0, {{kCoins, 200}}},
                        Case{2, 1, {{kCoins, 400}}}, Case{3, 0, {}}, Case{1, 2, {}}, Case{0, 0, {}}, Case{-1, 1, {}}})
    EXPECT_EQ(champ_award::Rank2PropRewards(award, c.rank, c.quality), c.props) << c.rank << "/" << c.quality;
  EXPECT_EQ(champ_award::GetRewards(award, 2, 1), (std::map<int, int>{{kCoins, 400}}));
  // An item without a count is dropped by itself; the coins before it still come through.
  EXPECT_EQ(champ_award::Rank2PropRewards("10010_300,,10002", 1, 0), (Props{{kCoins, 300}}));

  // Rank 3 takes the third number, 10. Rank 4 lies past the list and rank 0 before it, and both
  // give 0.
  for (const auto& [rank, points] : std::vector<std::pair<int, int>>{{1, 30}, {3, 10}, {4, 0}, {0, 0}})
    EXPECT_EQ(champ_award::Rank2VictoryPointReward("30_20_10", rank), points) << rank;

  const Props unclaimed = champ_award::ParseItems("10010_150,10011_1");
  EXPECT_EQ(unclaimed, (Props{{kCoins, 150}, {10011, 1}}));
  EXPECT_EQ(champ_award::CoinsOf(unclaimed), 150);
  EXPECT_EQ(champ_award::CoinsOf({{10011, 1}}), 0);
}

TEST(ScoreInLevel, KeepsTheCacheAsAJsonArrayInFieldOrder) {
  GameDriver game(PlayerAtLevel(40));
  ScoreInLevel::Store({{.champId = 7, .score = 3, .level = 40041, .isLevelFinished = 1}});
  // The whole text is pinned, with the flag written as the number 1 and not as true, because Load
  // has to understand what was stored earlier.
  EXPECT_EQ(UPlayerPrefs::GetString(ScoreInLevel::kPrefsKey),
            R"([{"champId":7,"score":3,"level":40041,"isLevelFinished":1}])");
  const std::vector<ScoreInLevel> read = ScoreInLevel::Load();
  ASSERT_EQ(read.size(), 1U);
  EXPECT_EQ(read[0].score, 3);
  // Unreadable text counts as no records, so a damaged cache does not stop the tournament.
  UPlayerPrefs::SetString(ScoreInLevel::kPrefsKey, "not json");
  EXPECT_TRUE(ScoreInLevel::Load().empty());
}

ChampionshipConfig Config(int id, qint64 startSeconds, qint64 endSeconds) {
  // Callers reckon in seconds, as SevertimeStamp does, while the config holds milliseconds, hence
  // the factor 1000.
  return {.chamId = id, .chamFly = 0, .startTime = startSeconds * 1000, .endTime = endSeconds * 1000};
}

TEST(ChampionshipManager, AnswersNeutrallyWithoutAnActiveTournament) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40), .offline = true});
  ChampionshipManager& manager = ChampionshipManager::Instance();
  ASSERT_EQ(manager.GetActiveChampship(), nullptr);
  EXPECT_EQ(manager.GetChampionshipType(), ChampionshipType::UnKnow);
  EXPECT_FALSE(manager.IsSystemOpened());
  EXPECT_EQ(manager.Rank2CoinReward(1), 0);
  std::optional<bool> claimed;
  manager.DoReward([&](bool result) { claimed = result; });
  // No time passes between the call and this check, so the callback must have run within DoReward.
  // A caller that waits for its answer is never left hanging; the rank list below answers in the
  // same way, with no rows.
  EXPECT_EQ(claimed, false);
  std::optional<std::size_t> rows;
  manager.RequireRankList([&](const std::vector<UserRank>& list) { rows = list.size(); });
  EXPECT_EQ(rows, 0U);
}

TEST(Champship, TakesItsPhaseFromTheServerClockAndCountsPointsOnlyWhileRunning) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40), .offline = true});
  const qint64 now = GameManager::Instance().SevertimeStamp();
  Champship later(Config(1, now + 60, now + 120));
  EXPECT_EQ(later.State(), Champship::ChampionshipState::OnPreparing);
  // The start is still 60 seconds away, so the point is dropped and leaves no record.
  later.OnScore();
  EXPECT_TRUE(later.ScoreRecords().empty());

  int heard = 0;
  // The handler holds a reference to heard. The guard is declared after the counter, so the
  // subscription ends before the counter does.
  const ScopeGuard listening = EventDispatcher::Subscribe(EventKey::E_TourGetSore, [&] { ++heard; });
  // UpdateState takes milliseconds. The start belongs to the running time: at exactly now + 60 the
  // tournament is on.
  later.UpdateState((now + 60) * 1000);
  ASSERT_TRUE(later.IsOnProgressing());
  // A point is filed under the level being played when it is scored, so the level has to be set
  // before OnScore.
  DataManager::Player().PlayLevel = 40041;
  later.OnScore();
  later.OnScore();
  EXPECT_EQ(later.LocalScore(40041), 2);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(later.GetTotalScoreOfCurChampFinishedLevel(), 0);  // not finished: nothing to join or upload with
  // The end does not belong to the running time: at exactly now + 120 the tournament is over.
  later.UpdateState((now + 120) * 1000);
  EXPECT_EQ(later.State(), Champship::ChampionshipState::OnEnding);
  EXPECT_TRUE(later.IsCompleted());
  EXPECT_EQ(later.GetLeftTime2Ending(), 120);  // the clock itself moves only with a reply
}

// The tables close before the tournament ends: taking its listener off must not read them.
TEST(Champship, StopsListeningAfterTheTablesHaveClosedWithoutAnError) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40), .offline = true});
  const qint64 now = GameManager::Instance().SevertimeStamp();
  ChampionshipConfig config = Config(4, now - 10, now + 100);
  config.scoreTaskType = "1";
  // Held by pointer so that the test can destroy the tournament at a chosen moment, after the
  // tables have closed.
  auto champ = std::make_unique<Champship>(config);
  ASSERT_TRUE(champ->IsOnProgressing());

  QStringList errors;
  const Mortal owner;
  // Listening starts only after the tournament has been made, so the list holds what Dispose and
  // the destructor log. Warnings count as well, as only the Info level is let through.
  EngineLog::Listen(&owner, [&](LogLevel level, const QString& line) {
    if (level != LogLevel::Info) errors << line;
  });
  DataManager::Instance().Dispose();  // as the reload and the way out do, before the tournament's manager
  champ.reset();
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_EQ(DataManager::Existing(), nullptr);  // not made anew, without its tables
}

TEST(Champship, DropsTheOldestFinishedRecordOfAnotherLevelPastTwentyRecords) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40), .offline = true});
  const qint64 now = GameManager::Instance().SevertimeStamp();
  std::vector<ScoreInLevel> records;
  // Fills the store to its limit with levels 100 to 119, of which the odd ones are finished.
  for (int i = 0; i < 20; ++i)
    records.push_back({.champId = 3, .score = 1, .level = 100 + i, .isLevelFinished = i % 2});
  // Has to happen before the tournament is made, and under its id 3, for it to find these records
  // as its own.
  ScoreInLevel::Store(records);
  Champship champ(Config(3, now - 10, now + 100));
  // Level 500 has no record yet, so the next point needs a twenty-first and one of the others must
  // go.
  DataManager::Player().PlayLevel = 500;
  champ.OnScore();
  ASSERT_EQ(champ.ScoreRecords().size(), 20U);
  EXPECT_EQ(champ.ScoreRecords().front().level, 100);  // unfinished, so kept
  EXPECT_EQ(champ.ScoreRecords()[1].level, 102);       // 101 was the first finished one
  EXPECT_EQ(champ.ScoreRecords().back().level, 500);
  // The cut has to reach the stored copy too, not only the list in memory.
  EXPECT_EQ(ScoreInLevel::Load().size(), 20U);
}

TEST(ChampionshipManager, ChoosesTheRunningTournamentElseTheLatestEndedElseTheEarliest) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40), .offline = true});
  const qint64 now = GameManager::Instance().SevertimeStamp();
  struct Case {
    std::vector<ChampionshipConfig> confs;
    int chosen;
  };
  // In three of the four cases the chosen tournament stands second in the list, so simply taking
  // the first entry would fail.
  const std::vector<Case> cases = {
      {{Config(2, now - 50, now + 50), Config(1, now - 100, now + 10)}, 1},     // both run: the earlier start
      {{Config(1, now - 300, now - 10), Config(2, now - 200, now - 100)}, 2},   // both ended: the later start
      {{Config(1, now - 100, now), Config(2, now + 100, now + 200)}, 1},        // ends exactly now: the earliest
      {{Config(3, now + 500, now + 600), Config(4, now + 100, now + 200)}, 4},  // all to come: the earliest
  };
  for (const Case& c : cases) {
    ChampionshipManager& manager = ChampionshipManager::Instance();
    // The same manager goes through all the cases, so each config and login has to replace the
    // tournament left by the case before.
    manager.InitConfig(c.confs);
    // The login names no tournament, so the manager picks one from its list.
    int created = 0;
    const ScopeGuard listening = EventDispatcher::Subscribe(EventKey::E_TourCreate, [&] { ++created; });
    // The award has a text but the tournament id 0, so it belongs to no tournament and must not
    // show up as unclaimed.
    manager.OnLogin(ChampionshipUserInfo{}, UnClaimedChampReward{.chamId = 0, .award = "10010_5"});
    ASSERT_NE(manager.GetActiveChampship(), nullptr);
    EXPECT_EQ(manager.ChampId(), c.chosen);
    EXPECT_FALSE(manager.HaveUnClaimedReward());
    EXPECT_EQ(created, 1);
  }
}

// Saturday: the weekend tournament runs until Monday 00:00.
GameOptions Saturday() {
  return GameOptions{.state = PlayerAtLevel(40), .date = QDateTime(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC)};
}

Champship& Active() {
  Champship* champ = ChampionshipManager::Instance().GetActiveChampship();
  // Without a tournament this ends the test with a clear message where a null pointer would crash
  // it.
  if (!champ) throw DriverError("no active tournament");
  return *champ;
}

TEST(TournamentJourney, JoinsAfterAScoredLevelUploadsRanksAndClaimsTheAwardOnce) {
  GameDriver game(Saturday());
  ChampionshipManager& manager = ChampionshipManager::Instance();
  ASSERT_TRUE(manager.IsSystemOpened());
  ASSERT_EQ(manager.GetChampionshipType(), ChampionshipType::WeekendTournament);
  ASSERT_TRUE(manager.IsOnProgressing());
  EXPECT_FALSE(manager.HaveJoinChampion());

  // Each answer of a main level is a point.
  BoardPlayer player(game);
  player.StartLevel();
  // Counted before the win, as the answers are used up afterwards. Their number is the score to
  // expect.
  const auto first = static_cast<qint64>(player.RemainingAnswers().size());
  player.WinLevel();
  game.WaitUntil([&] { return manager.HaveJoinChampion(); }, "the room");
  EXPECT_EQ(manager.ServerScore(), first);
  EXPECT_TRUE(Active().ScoreRecords().empty());  // the join carried them
  EXPECT_GT(manager.RankNo(), 0);

  player.StartLevel();
  // The server's score runs on over the levels, so the second level is added to the first.
  const qint64 total = first + static_cast<qint64>(player.RemainingAnswers().size());
  player.WinLevel();
  // Waits for both signs of a finished upload: the server's new score and the removal of the
  // records it carried.
  game.WaitUntil([&] { return manager.ServerScore() == total && Active().ScoreRecords().empty(); }, "the upload");

  std::vector<UserRank> rows;
  manager.RequireRankList([&](const std::vector<UserRank>& list) { rows = list; });
  game.WaitUntil([&] { return !rows.empty(); }, "the rank list");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].rankNo, static_cast<int>(i) + 1);
    if (i > 0) EXPECT_GE(rows[i - 1].score, rows[i].score);
  }
  const auto own = std::ranges::find(rows, total, &UserRank::score);
  ASSERT_NE(own, rows.end());
  // Ids that begin with r- or p- belong to the other rows, so the first row with neither prefix is
  // the player's own.
  EXPECT_EQ(manager.RankNo(), std::ranges::find_if(rows, [](const UserRank& row) {
                                return !row.uuid.startsWith("r-") && !row.uuid.startsWith("p-");
                              })->rankNo);

  // The end: the next clock poll moves the tournament on, and it asks for the final rank and award.
  game.SetBackendTime(QDateTime(QDate(2026, 6, 15), QTime(0, 0, 5), Qt::UTC));
  game.WaitUntil([&] { return manager.HaveUnClaimedReward(); }, "the award", 60);
  // Rank, coins and award are read before the claim, since a successful claim clears the award.
  const int rank = Active().UnClaimed().rank;
  const int coins = DataManager::Player().GetPropCount(kCoins);
  const int awardCoins = manager.GetUnClaimedCoinNum();
  std::vector<std::pair<int, int>> finished;
  const ScopeGuard listening =
      EventDispatcher::Subscribe(EventKey::E_TourFinish, [&](int score, int r) { finished.emplace_back(score, r); });
  std::optional<bool> claimed;
  manager.DoReward([&](bool result) { claimed = result; });
  // An open award is claimed at the server, so the answer comes later, unlike the second claim
  // below.
  game.WaitUntil([&] { return claimed.has_value(); }, "the claim");
  EXPECT_TRUE(*claimed);
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoins), coins + awardCoins);
  EXPECT_EQ(finished, (std::vector<std::pair<int, int>>{{static_cast<int>(total), rank}}));
  EXPECT_EQ(UPlayerPrefs::GetInt("TournamentHighestScore"), total);
  EXPECT_FALSE(manager.HaveUnClaimedReward());

  // Reset so that the value checked below can only come from the second claim.
  claimed.reset();
  manager.DoReward([&](bool result) { claimed = result; });
  EXPECT_EQ(claimed, false);  // nothing is left, so nothing is asked

  // After the restart both results must still hold, the coins granted and the award gone. The
  // manager is asked for again, as the earlier reference belongs to the run before.
  game.Restart();
  EXPECT_FALSE(ChampionshipManager::Instance().HaveUnClaimedReward());
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoins), coins + awardCoins);
}

// A refused upload keeps the points and sends them again after a pause; a failed one goes again on the next tick.
TEST(TournamentJourney, AnUploadRefusedIsSentAgainAfterAPauseAndAFailedOneAtOnce) {
  GameDriver game(Saturday());
  ChampionshipManager& manager = ChampionshipManager::Instance();
  BoardPlayer player(game);
  player.StartLevel();
  qint64 total = static_cast<qint64>(player.RemainingAnswers().size());
  player.WinLevel();
  game.WaitUntil([&] { return manager.HaveJoinChampion(); }, "the room");
  // Recording starts after the join, so the counts below cover only what follows. They include
  // refused and failed requests.
  game.Backend().RecordRequests();
  const auto uploads = [&] { return game.Backend().Requests("/game/uploadScore").size(); };

  // A wrong room: the server refuses with a result code.
  const ChampionshipUserInfo joined = Active().User();
  // The room is changed only in a copy handed to the tournament; the untouched copy is needed to
  // put the right room back.
  ChampionshipUserInfo wrongRoom = joined;
  wrongRoom.roomId += 1000;
  Active().UserEnter(wrongRoom);
  player.StartLevel();
  total += static_cast<qint64>(player.RemainingAnswers().size());
  player.WinLevel();
  game.WaitUntil([&] { return uploads() == 1; }, "the refused upload");
  // The right room goes back before the repeat is due, so that the second attempt can succeed.
  Active().UserEnter(joined);
  // Five seconds lie within the pause, so the count stays at 1. The one repeat follows within the
  // next 60 and carries the kept points, which makes two uploads in all.
  game.Advance(5);
  EXPECT_EQ(uploads(), 1U);
  game.WaitUntil([&] { return manager.ServerScore() == total && Active().ScoreRecords().empty(); }, "the upload", 60);
  EXPECT_EQ(uploads(), 2U);

  // A request that fails on its way is sent again at the next tick, until one gets through.
  game.Backend().faults().Set(backend::Fault::ServerError, "uploadScore");
  player.StartLevel();
  total += static_cast<qint64>(player.RemainingAnswers().size());
  player.WinLevel();
  // Two uploads came before, so five means at least three failed ones within 3 seconds, too quick
  // for the pause that follows a refusal.
  game.WaitUntil([&] { return uploads() >= 5U; }, "the failed uploads", 3);
  // While the requests fail, the server's score lacks exactly the points of this level, which
  // still wait in the first record.
  EXPECT_EQ(manager.ServerScore(), total - static_cast<qint64>(Active().ScoreRecords().front().score));
  game.Backend().faults().Clear();
  game.WaitUntil([&] { return manager.ServerScore() == total && Active().ScoreRecords().empty(); }, "the upload", 5);
  const std::size_t sent = uploads();
  // Two seconds are time enough for a repeat, had one still been due.
  game.Advance(2);
  EXPECT_EQ(uploads(), sent);  // nothing is left to send
}

// The server accepts a claim of an award that this device has granted already: nothing is granted twice, and the
// record goes, so that it blocks no later tournament.
TEST(TournamentJourney, AClaimOfAnAwardGrantedAlreadyGrantsNothingAndClearsIt) {
  GameDriver game(Saturday());
  ChampionshipManager& manager = ChampionshipManager::Instance();
  BoardPlayer player(game);
  player.StartLevel();
  player.WinLevel();
  game.WaitUntil([&] { return manager.HaveJoinChampion(); }, "the room");
  game.SetBackendTime(QDateTime(QDate(2026, 6, 15), QTime(0, 0, 5), Qt::UTC));
  game.WaitUntil([&] { return manager.HaveUnClaimedReward(); }, "the award", 60);

  // Marks the award as granted on the device only. The server still has it open and accepts the
  // claim.
  ChampionshipUserInfo granted = Active().User();
  granted.isReward = 1;
  Active().UserEnter(granted);
  const int coins = DataManager::Player().GetPropCount(kCoins);
  std::optional<bool> claimed;
  manager.DoReward([&](bool result) { claimed = result; });
  game.WaitUntil([&] { return claimed.has_value(); }, "the claim");
  // True tells that the server accepted the claim, not that coins were granted; their count stays
  // as it was.
  EXPECT_TRUE(*claimed);
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoins), coins);
  EXPECT_FALSE(manager.HaveUnClaimedReward());
}

}  // namespace
}  // namespace zg::test
