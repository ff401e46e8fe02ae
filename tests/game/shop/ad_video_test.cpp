/*
 * Plays rewarded videos through a running game and checks which placement is paid, in what order
 * the events come and what the pages show afterwards. A test brings the game to a page that offers
 * a video, taps its button, and then runs the placeholder card either to its end or only part of
 * the way. The placement in ADManager::adAddress is shared state: it is set by the route that
 * leads to the page, or by the test itself, and comes back as the argument of the reward event.
 * The advertising library starts on its own time, so tests that play a video wait for it first.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/scene/scene.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_ids.h"
#include "game/data/records/shop_gift_data.h"
#include "game/shop/ad_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr auto kShop = "GlyphoraShop";

PlaceholderAds& Ads(GameDriver& game) { return *game.GetStandIns().ads.operator->(); }

void WaitForAds(GameDriver& game) {
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library to start", 15);
}

// Plays the card of the video that was just asked for to its end, and closes it.
void WatchToTheEnd(GameDriver& game) {
  // The card is looked up at once, without waiting, so the button that starts the video must have
  // been tapped just before. A failed ASSERT here leaves only this helper; the calling test runs
  // on.
  const Node card = Ads(game).Card();
  ASSERT_TRUE(card);
  EXPECT_TRUE(GameDriver::Shows("Platzhalter"));
  // The extra 0.2 carries the clock past the end of the video, so the close that follows counts as
  // watched and not as skipped.
  game.Advance(PlaceholderAds::kVideoSeconds + 0.2);
  game.TapWhenReady(card.Find("Card/CloseButton"));
  game.Step(2);
}

TEST(AdVideo, ClosingTheShopOffersTheCoinVideoWhichPaysBeforeItCloses) {
  GameDriver game(PlayerAtLevel(20));
  BoardPlayer(game).StartLevel();
  WaitForAds(game);
  game.TapWhenReady(Scene::Root().FindDescendant("MainUI").Require("Top/Gold/Button"));
  game.WaitForPage(kShop);
  game.Tap(kShop, "CloseButton");
  game.WaitForPage("WatchAds");
  EXPECT_EQ(GameDriver::TextOf("WatchAds", "RewardCount"), "+30");

  // Both handlers write into the same list, so its order shows that the reward is announced before
  // the close.
  std::vector<QString> order;
  const auto paid = EventDispatcher::Subscribe(EventKey::E_ADVideoGetReward, [&](AdAddress address) {
    EXPECT_EQ(address, AdAddress::BuyCoin);
    order.push_back("paid");
  });
  const auto closed =
      EventDispatcher::Subscribe(EventKey::E_AD_Video_Closed, [&](AdAddress) { order.push_back("closed"); });
  // Read once the offer page is open and before the video runs, so the difference at the end is
  // the video's reward alone: the 30 that the page has announced.
  const int before = DataManager::Player().GetBalance();
  game.Tap("WatchAds", "AdButton");
  WatchToTheEnd(game);
  EXPECT_THAT(order, testing::ElementsAre("paid", "closed"));
  EXPECT_EQ(ADManager::Instance().VideoWatchedToday(), 1);
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(DataManager::Player().GetBalance(), before + 30);
  // Spaced by three minutes.
  EXPECT_FALSE(ADManager::Instance().CanShowShopVideo());
}

// A payment that fails for want of coins opens the coin shop as the coin shop's own button does: after a free-gift
// video, its video then still pays.
TEST(AdVideo, ACoinShopOpenedForWantOfCoinsOffersAVideoThatPays) {
  GameDriver game(PlayerAtLevel(20));
  WaitForAds(game);
  // Stands for the placement a free-gift video leaves behind. The failed payment must replace it
  // with BuyCoin.
  ADManager::Instance().adAddress = AdAddress::AdIcon;
  // The sum is far above what the player holds, so the debit is refused, and the refusal itself
  // opens the shop without a tap.
  EXPECT_FALSE(DataManager::Player().DebitBalance(1'000'000));
  game.WaitForPage(kShop);
  EXPECT_EQ(ADManager::Instance().adAddress, AdAddress::BuyCoin);
  game.Tap(kShop, "CloseButton");
  game.WaitForPage("WatchAds");
  const int before = DataManager::Player().GetBalance();
  game.Tap("WatchAds", "AdButton");
  WatchToTheEnd(game);
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(DataManager::Player().GetBalance(), before + 30);
}

// The video plays with the placement that led to the page, which only the shop's own placements pay.
TEST(AdVideo, TheShopVideoKeepsThePlacementThatLedToIt) {
  GameDriver game(PlayerAtLevel(20));
  WaitForAds(game);
  // The page is opened directly here, so no shop route sets the placement; it has to be in place
  // before the video starts.
  ADManager::Instance().adAddress = AdAddress::BuyHint;
  game.OpenPage("WatchAds", std::vector<ShopGiftData>{});
  std::vector<AdAddress> paid;
  const auto listening =
      EventDispatcher::Subscribe(EventKey::E_ADVideoGetReward, [&](AdAddress address) { paid.push_back(address); });
  game.Tap("WatchAds", "AdButton");
  WatchToTheEnd(game);
  EXPECT_THAT(paid, testing::ElementsAre(AdAddress::BuyHint));
  EXPECT_EQ(ADManager::Instance().VideoWatchedToday(), 1);
}

TEST(AdVideo, TheOffersAndSurveysButtonsCloseTheShopVideo) {
  GameDriver game(PlayerAtLevel(20));
  // Each button closes the page, so the page is opened anew for the second one.
  for (const char* button : {"OffersButton", "SurveysButton"}) {
    game.OpenPage("WatchAds", std::vector<ShopGiftData>{});
    game.Tap("WatchAds", button);
    game.WaitForPageClosed("WatchAds");
  }
}

TEST(AdVideo, ASkippedVideoPaysNothing) {
  GameDriver game(PlayerAtLevel(20));
  WaitForAds(game);
  game.OpenPage("UIAdTVFreeGift");
  game.Tap("UIAdTVFreeGift", "WatchButton");
  const Node card = Ads(game).Card();
  ASSERT_TRUE(card);
  // Stops short of the video's length, which makes the close below a skip.
  game.Advance(1);
  game.Tap(card.Find("Card/CloseButton"));
  game.Step(2);
  // The card is gone, but the free-gift page still stands at its preview, with no reward to
  // collect.
  EXPECT_FALSE(Ads(game).Card());
  EXPECT_TRUE(GameDriver::Find("UIAdTVFreeGift", "Preview").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIAdTVFreeGift", "GetReward").IsActive());
}

TEST(AdVideo, FreeGiftsComeInTurnAndTheFifthOfTheDaySaysThanks) {
  GameDriver game(PlayerAtLevel(20));
  WaitForAds(game);
  game.OpenPage("UIAdTVFreeGift");
  const int coins = DataManager::Player().GetBalance();
  game.Tap("UIAdTVFreeGift", "WatchButton");
  WatchToTheEnd(game);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 30);  // the first gift of the table
  // The first video has been played above, so the loop runs numbers 2 to 5. The button to watch
  // again must be there before each of them, and gives way to the thanks only after the fifth.
  for (int video = 2; video <= 5; ++video) {
    EXPECT_TRUE(GameDriver::Find("UIAdTVFreeGift", "WatchAgainButton").IsActive());
    game.TapWhenReady(GameDriver::Find("UIAdTVFreeGift", "WatchAgainButton"));
    WatchToTheEnd(game);
  }
  EXPECT_TRUE(GameDriver::Find("UIAdTVFreeGift", "ThanksButton").IsActive());
  EXPECT_FALSE(GameDriver::Find("UIAdTVFreeGift", "WatchAgainButton").IsActive());
  EXPECT_FALSE(ADManager::Instance().CanShowTVIcon());
}

TEST(AdVideo, WithoutALoadedVideoNothingPlays) {
  GameDriver game(PlayerAtLevel(20));
  WaitForAds(game);
  // Set after the library has started, so what fails below is the want of a video and not a
  // library that is still starting.
  Ads(game).SetVideoReady(false);
  int started = 0;
  const auto listening = EventDispatcher::Subscribe(EventKey::E_ADVideoStartPlay, [&](AdAddress) { ++started; });
  // Asked of the manager directly and then through the page's button; the one counter covers both
  // ways.
  ADManager::Instance().ShowRewardVideo();
  game.OpenPage("UIAdTVFreeGift");
  game.Tap("UIAdTVFreeGift", "WatchButton");
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(Ads(game).Card());
  EXPECT_TRUE(GameDriver::Shows("Failed to load AD"));
}

}  // namespace
}  // namespace zg::test
