// The interstitial between levels, as a player past the unlock level meets it by the shipped rules: at most ten a
// day, seven minutes or six finished levels apart.
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/shop/ad_manager.h"
#include "game/shop/ads/ad_time.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr int kLevelsApart = 6;
constexpr int kDailyCap = 10;

/// A player who plays level after level, from the level page on.
struct LevelRun {
  explicit LevelRun(int level) : game(PlayerAtLevel(level)) {
    game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
    player.StartLevel();
  }

  /// Wins the level, and goes on to the next one through the complete panel. Gives whether an interstitial came
  /// between the last answer and the panel; it takes the focus and closes by itself, and the level waits for it.
  bool WinAndGoOn() {
    int shows = 0;
    bool cardShown = false;
    const auto watching = EventDispatcher::Subscribe(EventKey::E_ADInterStartShow, [&](bool passLevel) {
      EXPECT_TRUE(passLevel) << "after a level, not for idleness";
      cardShown = static_cast<bool>(Ads().Card());
      ++shows;
    });
    player.WinLevel();
    const Node next = GameDriver::Find("UIGameMenu", "LevelButton");
    game.WaitUntil(
        [&] {
          // The end of a chapter pays its gift first, and the badge missions may be shown once.
          if (GameDriver::IsOpen("GameReward") && GameDriver::CanTap(GameDriver::Find("GameReward", "ClaimButton")))
            game.Tap("GameReward", "ClaimButton");
          if (GameDriver::IsOpen("UIMedalNewList") &&
              GameDriver::CanTap(GameDriver::Find("UIMedalNewList", "CloseButton")))
            game.Tap("UIMedalNewList", "CloseButton");
          // A treasure chest that the new level opens introduces itself.
          if (GameDriver::IsOpen("UIPersonalTreasureChestDescription") &&
              GameDriver::CanTap(GameDriver::Find("UIPersonalTreasureChestDescription", "CloseButton")))
            game.Tap("UIPersonalTreasureChestDescription", "CloseButton");
          return GameDriver::CanTap(next);
        },
        "the next-level button");
    EXPECT_FALSE(Ads().Card()) << "the card has closed before the panel takes taps";
    game.Tap(next);
    // The rating prompt may come with the next level; the player closes it.
    game.WaitUntil(
        [&] {
          if (GameDriver::IsOpen("Rate") && GameDriver::CanTap(GameDriver::Find("Rate", "CloseButton")))
            game.Tap("Rate", "CloseButton");
          return !GameDriver::IsOpen("Rate") && BoardPlayer::IsPlayable();
        },
        "the next level");
    player.WaitUntilPlayable();
    EXPECT_LE(shows, 1);
    if (shows > 0) EXPECT_TRUE(cardShown) << "the placeholder card shows";
    return shows > 0;
  }

  PlaceholderAds& Ads() { return *game.GetStandIns().ads.operator->(); }

  GameDriver game;
  BoardPlayer player{game};

  /// The player comes back to a level after that long away.
  void ComeBackAfter(double seconds) {
    game.Restart(seconds);
    game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
    player.StartLevel();
  }
};

// The segment's unlock level 20 holds from the start, also for a player past the rule's default of 15: the first
// interstitial comes when the player has won level 20 and stands at level 21.
// The unlock is judged when the game starts, with the default level 15: a player already past it need not wait for 20.
TEST(Interstitials, NoneBeforeLevelTwentyUnlessPastFifteenAtTheStart) {
  {
    LevelRun run(15);
    for (int level = 15; level < 20; ++level) EXPECT_FALSE(run.WinAndGoOn()) << "level " << level;
    EXPECT_TRUE(run.WinAndGoOn()) << "level 20";
  }
  LevelRun run(17);
  EXPECT_TRUE(run.WinAndGoOn()) << "level 17";
}

TEST(Interstitials, TheFirstFinishedLevelShowsOneAndThenEverySixthLevel) {
  LevelRun run(21);
  EXPECT_TRUE(run.WinAndGoOn()) << "none was ever shown, so the time since is long enough";
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), 1);
  const QDateTime first = ad_time::Read("ADInterWatchedTimesToday");
  for (int level = 1; level < kLevelsApart; ++level) EXPECT_FALSE(run.WinAndGoOn()) << level << " levels since";
  ASSERT_LT(first.secsTo(ad_time::Now()), 420) << "the levels took less than the seven minutes";
  EXPECT_TRUE(run.WinAndGoOn()) << kLevelsApart << " levels since";
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), 2);
  EXPECT_EQ(DataManager::Instance().GetInt("ADInterCompleteLevelsSinceLastShow"), 0);
}

TEST(Interstitials, SevenMinutesAfterTheLastOneALevelBringsTheNextAndTheDailyCapHolds) {
  LevelRun run(21);
  constexpr double kSevenMinutes = 7 * 60 + 5;
  ASSERT_TRUE(run.WinAndGoOn());
  run.ComeBackAfter(kSevenMinutes);
  EXPECT_TRUE(run.WinAndGoOn());

  // The day's tenth, and then no more, however long ago and however many levels.
  DataManager::Instance().SetInt("ADInterShowTimesToday", kDailyCap - 1);
  run.ComeBackAfter(kSevenMinutes);
  EXPECT_TRUE(run.WinAndGoOn());
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), kDailyCap);
  DataManager::Instance().SetInt("ADInterCompleteLevelsSinceLastShow", 99);
  run.ComeBackAfter(kSevenMinutes);
  EXPECT_FALSE(run.WinAndGoOn()) << "the day's cap";
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), kDailyCap);
}

}  // namespace
}  // namespace zg::test
