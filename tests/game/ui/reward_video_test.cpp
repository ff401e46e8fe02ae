// The daily gift's reward page doubled by a video of the advertising stand-in, as a player meets it.
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/widgets/widgets.h"
#include "game/data/config/daily_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/gifts/ui_daily_reward.h"
#include "game/shop/ad_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr auto kReward = "GameReward";
constexpr auto kDaily = "DailyReward";

PlaceholderAds& Ads(GameDriver& game) { return *game.GetStandIns().ads.operator->(); }

/// The count that the reward page's cell shows, from its text "× N".
int CountShown() {
  for (const Node& cell : GameDriver::Find(kReward, "Rewards").Children()) {
    if (cell.IsActive() && cell.FindDescendant("Count"))
      return Label(cell.FindDescendant("Count")).Text().remove(QChar(0xD7)).trimmed().remove('.').toInt();
  }
  throw DriverError("no reward cell shows a count");
}

/// The wallet's count of each prop that the second day's gift can be.
std::map<int, int> Wallet() {
  std::map<int, int> counts;
  for (const DailyGiftConfig& row :
       DataManager::Instance().SelectConfigArrayT<DailyGiftConfig>({{"days", "=", 2}, {"Rewardtype", "=", 0}}))
    counts[row.prop] = DataManager::Player().GetPropCount(row.prop);
  return counts;
}

/// What the wallet gained since `before`, prop by prop.
std::map<int, int> Gained(const std::map<int, int>& before) {
  std::map<int, int> gained;
  for (const auto& [id, count] : Wallet())
    if (count != before.at(id)) gained[id] = count - before.at(id);
  return gained;
}

/// Opens the daily gift of the second day, taps a box and waits for the reward page that it opens, ready to be
/// doubled. Gives the count that it shows.
int TakeTheDailyGift(GameDriver& game) {
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
  UPlayerPrefs::SetInt("TotalRegister", 2);
  game.OpenPage(kDaily);
  // The page first plays the login medal that the day has earned.
  const auto* page = GameDriver::Find(kDaily).Get<UIDailyReward>();
  game.WaitUntil(
      [&] {
        if (GameDriver::IsOpen("UIBadgeShow") &&
            GameDriver::CanTap(GameDriver::Find("UIBadgeShow", "Panel/Panel/Button")))
          game.Tap("UIBadgeShow", "Panel/Panel/Button");
        return page && !page->IsRefreshing();
      },
      "the login medal");
  game.Tap(kDaily, "Panel/Gifts/Gift1");
  game.WaitForPage(kReward);
  EXPECT_TRUE(GameDriver::Find(kReward, "DoubleButton").IsActiveInHierarchy());
  return CountShown();
}

TEST(RewardVideo, AWatchedVideoDoublesTheDailyGiftAndCreditsItOnce) {
  GameDriver game(PlayerAtLevel(20));
  const std::map<int, int> before = Wallet();
  const int count = TakeTheDailyGift(game);

  game.Tap(kReward, "DoubleButton");
  const Node card = Ads(game).Card();
  ASSERT_TRUE(card) << "the video card";
  EXPECT_TRUE(GameDriver::Shows("Platzhalter"));
  game.Advance(PlaceholderAds::kVideoSeconds + 0.2);
  EXPECT_TRUE(Gained(before).empty()) << "nothing before the video has closed";
  game.TapWhenReady(card.Find("Card/CloseButton"));
  game.Step(2);
  EXPECT_EQ(CountShown(), count * 2) << "the doubled count shows first";
  EXPECT_TRUE(Gained(before).empty());

  game.WaitForPageClosed(kReward);
  const std::map<int, int> gained = Gained(before);
  ASSERT_EQ(gained.size(), 1);
  EXPECT_EQ(gained.begin()->second, count * 2);
  game.Advance(2);
  EXPECT_EQ(Gained(before), gained);
  EXPECT_FALSE(GameDriver::IsOpen(kReward));
}

TEST(RewardVideo, WithoutAReadyVideoTheToastShowsAndThePlainClaimPaysOnce) {
  GameDriver game(PlayerAtLevel(20));
  const std::map<int, int> before = Wallet();
  const int count = TakeTheDailyGift(game);
  Ads(game).SetVideoReady(false);

  game.Tap(kReward, "DoubleButton");
  game.Advance(0.3);
  EXPECT_TRUE(GameDriver::Shows(ConfigData::AD_LOAD_FAILED));
  EXPECT_FALSE(Ads(game).Card());
  EXPECT_TRUE(GameDriver::IsOpen(kReward));
  EXPECT_TRUE(Gained(before).empty());

  game.Tap(kReward, "ClaimTextButton");
  game.WaitForPageClosed(kReward);
  const std::map<int, int> gained = Gained(before);
  ASSERT_EQ(gained.size(), 1);
  EXPECT_EQ(gained.begin()->second, count);
}

// A video that reports itself ready but then fails to display never closes: the page must still pay once.
TEST(RewardVideo, AVideoThatFailsToDisplayLeavesThePlainClaim) {
  GameDriver game(PlayerAtLevel(20));
  const std::map<int, int> before = Wallet();
  const int count = TakeTheDailyGift(game);
  Ads(game).SetFailNextShow(true);

  game.Tap(kReward, "DoubleButton");
  game.Advance(0.3);
  EXPECT_FALSE(Ads(game).Card());
  EXPECT_TRUE(GameDriver::IsOpen(kReward));
  game.Tap(kReward, "ClaimTextButton");
  game.WaitForPageClosed(kReward);
  const std::map<int, int> gained = Gained(before);
  ASSERT_EQ(gained.size(), 1);
  EXPECT_EQ(gained.begin()->second, count);
}

}  // namespace
}  // namespace zg::test
