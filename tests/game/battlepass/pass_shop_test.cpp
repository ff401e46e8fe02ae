// What a bought battle pass gives in the shop: extra coins on the day's first purchase, and better paid videos.
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/scene/scene.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/shop/ad_manager.h"
#include "game/shop/pages/ui_glyphora_shop.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr auto kShop = "GlyphoraShop";
const QString kCoins1 = "com.plinthop.zeilgrund.de_coins_1";  // 200 coins, and 20 more with the pass
constexpr int kCoins1Count = 200;
constexpr int kCoins1Extra = 20;

UIGlyphoraShop& Shop() { return *PageManager::Instance().GetActivePage<UIGlyphoraShop>(kShop); }
int Balance() { return DataManager::Player().GetBalance(); }

// Level 40 is the same save that the test without the pass starts from, so the bought pass is the
// one difference between the two.
SavedState WithABoughtPass() {
  return PlayerAtLevel(40).With([] {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.Check();
    pass.SetBought();
  });
}

void OpenShop(GameDriver& game) {
  game.TapWhenReady(Scene::Root().FindDescendant("MainUI").Require("Top/Gold/Button"));
  game.WaitForPage(kShop);
}

/// Buys the cheapest coins through the store's test sheet, and claims the reward page. Gives what it credited.
int BuyCoins(GameDriver& game) {
  // The second purchase follows directly on the first, so the shop may still be busy with it;
  // waiting until InPurchasing is false keeps the next tap from landing too early.
  game.WaitUntil([] { return GameDriver::IsOpen(kShop) && !Shop().InPurchasing(); }, "the shop");
  if (ShopManager::Instance().IsShrink) game.Tap(kShop, "Panel/More offrs button");
  Node buy;
  // The cell is looked up by product ID, not by place in the list. If no item matches, the node
  // stays empty and the driver error below ends the test.
  for (const auto& item : Shop().Items())
    if (item->Data().ProductID() == kCoins1) buy = item->Root().Find("Panel/OriginalBuyButton");
  if (!buy) throw DriverError("no cell of the cheapest coins");
  const int before = Balance();
  game.ScrollIntoView(buy);
  game.TapWhenReady(buy);
  game.TapWhenReady(game.GetStandIns().store->Sheet().Find("Sheet/PayButton"));
  game.WaitForPage("GameReward");
  // The balance is compared while the reward page is still open, so the coins must already be
  // credited before the claim. The return value measures again after the page has closed, so a
  // claim that credited a second time would show up there.
  const bool shown = GameDriver::Shows(QString("× %1").arg(Balance() - before));
  EXPECT_TRUE(shown) << "the reward page shows what was credited";
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  return Balance() - before;
}

TEST(PassShop, WithThePassTheDaysFirstPurchaseGetsTheBonusOnceAndAVideoPaysThePassAmount) {
  GameDriver game(WithABoughtPass());
  BattlePassManager& pass = BattlePassManager::Instance();
  // Without the daily right at the start, the first purchase could not show the bonus.
  ASSERT_TRUE(pass.HasShopDailyRight());
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
  BoardPlayer(game).StartLevel();

  OpenShop(game);
  // The first purchase gives 200 + 20 = 220 coins and uses up the day's right; the second gives
  // the plain 200.
  EXPECT_EQ(BuyCoins(game), kCoins1Count + kCoins1Extra);
  EXPECT_FALSE(pass.HasShopDailyRight());
  EXPECT_EQ(BuyCoins(game), kCoins1Count) << "once a day";
  // The restart makes the game read its saved state again, so the used right has to be stored and
  // not merely held in memory.
  game.Restart();
  BoardPlayer(game).StartLevel();
  OpenShop(game);
  EXPECT_EQ(BuyCoins(game), kCoins1Count) << "also after a restart";

  // Leaving the shop offers the coin video, which the pass pays better.
  game.Tap(kShop, "CloseButton");
  game.WaitForPage("WatchAds");
  // The manager is looked up anew, because the reference above was bound before the restart.
  const int videoCoins = BattlePassManager::Instance().BattlePassVideoCoins();
  // If both amounts were equal, the balance at the end could not tell which of them was paid.
  ASSERT_GT(videoCoins, ADManager::Instance().VideoShopGoldCount());
  EXPECT_TRUE(GameDriver::Shows(QString::number(videoCoins)));
  const int before = Balance();
  game.Tap("WatchAds", "AdButton");
  const Node card = game.GetStandIns().ads->Card();
  ASSERT_TRUE(card);
  // The extra 0.2 seconds carry the clock past the end of the video before the card's close button
  // is awaited.
  game.Advance(PlaceholderAds::kVideoSeconds + 0.2);
  game.TapWhenReady(card.Find("Card/CloseButton"));
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(Balance(), before + videoCoins);
  EXPECT_EQ(BattlePassManager::Instance().GetAdHasCompleteNum(), 1);
}

TEST(PassShop, WithoutThePassNoBonus) {
  GameDriver game(PlayerAtLevel(40));
  ASSERT_FALSE(BattlePassManager::Instance().HasShopDailyRight());
  BoardPlayer(game).StartLevel();
  OpenShop(game);
  EXPECT_EQ(BuyCoins(game), kCoins1Count);
}

}  // namespace
}  // namespace zg::test
