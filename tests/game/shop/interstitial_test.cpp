// The interstitial between levels, as a player past the unlock level meets it by the shipped rules: at most ten a
// day, seven minutes or six finished levels apart.
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/shop/ad_manager.h"
#include "game/shop/ads/ad_rules.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr int kLevelsApart = 6;
constexpr int kDailyCap = 10;

struct Interstitials : testing::Test {
  Interstitials() {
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
    game.WaitUntil([&] { return GameDriver::CanTap(next); }, "the next-level button");
    EXPECT_FALSE(Ads().Card()) << "the card has closed before the panel takes taps";
    game.Tap(next);
    player.WaitUntilPlayable();
    EXPECT_LE(shows, 1);
    if (shows > 0) EXPECT_TRUE(cardShown) << "the placeholder card shows";
    return shows > 0;
  }

  PlaceholderAds& Ads() { return *game.GetStandIns().ads.operator->(); }

  GameDriver game{PlayerAtLevel(21)};
  BoardPlayer player{game};

  /// The player comes back to a level after that long away.
  void ComeBackAfter(double seconds) {
    game.Restart(seconds);
    game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
    player.StartLevel();
  }
};

TEST_F(Interstitials, TheFirstFinishedLevelShowsOneAndThenEverySixthLevel) {
  EXPECT_TRUE(WinAndGoOn()) << "none was ever shown, so the time since is long enough";
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), 1);
  const QDateTime first = ad_time::Read("ADInterWatchedTimesToday");
  for (int level = 1; level < kLevelsApart; ++level) EXPECT_FALSE(WinAndGoOn()) << level << " levels since";
  ASSERT_LT(first.secsTo(ad_time::Now()), 420) << "the levels took less than the seven minutes";
  EXPECT_TRUE(WinAndGoOn()) << kLevelsApart << " levels since";
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), 2);
  EXPECT_EQ(DataManager::Instance().GetInt("ADInterCompleteLevelsSinceLastShow"), 0);
}

TEST_F(Interstitials, SevenMinutesAfterTheLastOneALevelBringsTheNextAndTheDailyCapHolds) {
  constexpr double kSevenMinutes = 7 * 60 + 5;
  ASSERT_TRUE(WinAndGoOn());
  ComeBackAfter(kSevenMinutes);
  EXPECT_TRUE(WinAndGoOn());

  // The day's tenth, and then no more, however long ago and however many levels.
  DataManager::Instance().SetInt("ADInterShowTimesToday", kDailyCap - 1);
  ComeBackAfter(kSevenMinutes);
  EXPECT_TRUE(WinAndGoOn());
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), kDailyCap);
  DataManager::Instance().SetInt("ADInterCompleteLevelsSinceLastShow", 99);
  ComeBackAfter(kSevenMinutes);
  EXPECT_FALSE(WinAndGoOn()) << "the day's cap";
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), kDailyCap);
}

}  // namespace
}  // namespace zg::test
