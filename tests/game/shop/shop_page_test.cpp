/*
 * Uses the coin shop as a player does: opens it from the level page, expands the short list, taps
 * a cell and answers the store's payment sheet. The page marks itself as purchasing while the
 * sheet is open, and the credit is checked when the reward page comes up. The helpers fetch the
 * page and its cells anew on each call, because expanding the list changes the cells. The other
 * tests look at the order of the cells and at the timing of their animations.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/shop/pages/ui_glyphora_shop.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

constexpr auto kShop = "GlyphoraShop";
const QString kCoins1 = "com.plinthop.zeilgrund.de_coins_1";

// Needs the shop to be the active page, since the result is dereferenced unchecked. Do not call it
// once the page is closed.
UIGlyphoraShop& Shop() { return *PageManager::Instance().GetActivePage<UIGlyphoraShop>(kShop); }

std::vector<QString> ShownIds() {
  std::vector<QString> ids;
  for (const auto& item : Shop().Items()) ids.push_back(item->Data().ProductID());
  return ids;
}

// Opens the coin shop with the top bar's button of the level page.
void OpenShopFromLevel(GameDriver& game) {
  BoardPlayer(game).StartLevel();
  game.TapWhenReady(Scene::Root().FindDescendant("MainUI").Require("Top/Gold/Button"));
  game.WaitForPage(kShop);
}

void TapInList(GameDriver& game, const Node& node) {
  // Waits for an earlier purchase to end and for the page to be open, so one helper serves both a
  // first try and a repeated one.
  game.WaitUntil([&] { return !Shop().InPurchasing() && GameDriver::IsOpen(kShop); });
  game.ScrollIntoView(node);
  game.TapWhenReady(node);
}

Node CoinCell(const QString& productId) {
  for (const auto& item : Shop().Items()) {
    if (item->Data().ProductID() == productId) return item->Root();
  }
  // Throws instead of giving an empty node, so a wrong id ends the test with its name and not with
  // a puzzling failure at a later tap.
  throw std::runtime_error("no cell of " + productId.toStdString());
}

TEST(ShopPage, CompactFirstThenAllAndAPaidCoinProductCreditsThroughTheRewardPage) {
  GameDriver game(PlayerAtLevel(20));
  OpenShopFromLevel(game);
  EXPECT_TRUE(ShopManager::Instance().StoreInitialized());
  // No purchase yet: the cheapest coins are recommended, with the bundles around their price.
  EXPECT_THAT(ShownIds(), testing::ElementsAre(ShopManager::RemoveADProductID, "com.plinthop.zeilgrund.de_bundle_small",
                                               "com.plinthop.zeilgrund.de_bundle_medium", kCoins1,
                                               "com.plinthop.zeilgrund.de_coins_2"));
  EXPECT_EQ(Label(CoinCell(kCoins1).Require("Panel/OriginalBuyButton/Price")).Text(), "€0.99");

  game.Tap(kShop, "Panel/More offrs button");
  // Twelve cells against five in the short list. The test of the entering cells relies on the same
  // number.
  EXPECT_EQ(ShownIds().size(), 1 + 4 + 7);

  const int before = DataManager::Player().GetBalance();
  TapInList(game, CoinCell(kCoins1).Find("Panel/OriginalBuyButton"));
  // Set by the tap itself, before the player has answered the sheet.
  EXPECT_TRUE(Shop().InPurchasing());
  const Node sheet = game.GetStandIns().store->Sheet();
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(GameDriver::Shows("Testkauf"));
  game.TapWhenReady(sheet.Find("Sheet/PayButton"));
  game.WaitForPage("GameReward");
  EXPECT_FALSE(Shop().InPurchasing());
  EXPECT_EQ(DataManager::Player().GetBalance(), before + 200);  // the shop credits, the page only shows
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  // Read a second time after the claim, so a reward page that paid as well would show up as 400
  // instead of 200.
  EXPECT_EQ(DataManager::Player().GetBalance(), before + 200);
  EXPECT_FALSE(ShopManager::Instance().IsShrink);
}

// The cells stand in the order of the list, each kind before its template, and come in one after the other.
TEST(ShopPage, CellsStandInListOrderAndEnterOneAfterTheOther) {
  GameDriver game(PlayerAtLevel(20));
  OpenShopFromLevel(game);
  const Node panel = GameDriver::Find(kShop, "NormalPanel");
  std::vector<int> places;
  for (const auto& item : Shop().Items()) {
    const Node root = item->Root();
    // Cells inside the normal panel count from the panel's own place, the others from their place
    // beside it. With the panel at 3, its child 2 stands at 5.
    places.push_back(root.Parent() == panel ? panel.SiblingIndex() + root.SiblingIndex() : root.SiblingIndex());
  }
  EXPECT_TRUE(std::ranges::is_sorted(places)) << testing::PrintToString(places);

  game.Tap(kShop, "Panel/More offrs button");
  const auto entered = [](const UIShopItem& item) { return Animator(item.Root()).GetBool("On"); };
  // The cells enter 0.05 s apart: after 0.3 s the cell with index 5 (0.25 s) is in and the last,
  // index 11 (0.55 s), is not. At 0.6 s all have entered.
  game.Advance(0.3);
  const auto& items = Shop().Items();
  // Stops the test before index 11 is read from a shorter list.
  ASSERT_EQ(items.size(), 12U);
  EXPECT_TRUE(entered(*items[5]));    // 0.25 s
  EXPECT_FALSE(entered(*items[11]));  // 0.55 s
  game.Advance(0.3);
  EXPECT_TRUE(std::ranges::all_of(items, [&](const auto& item) { return entered(*item); }));
}

// With the pass's right of the day a coin cell shows its extra coins, which jump a moment after the cell is made.
TEST(ShopPage, ThePassesExtraCoinsJumpAMomentAfterTheirCellIsMade) {
  // The pass is bought while the saved state is made, so its right already holds when the shop
  // builds its cells. Check comes before SetBought.
  GameDriver game(PlayerAtLevel(40).With([] {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.Check();
    pass.SetBought();
  }));
  game.TapWhenReady(Scene::Root().FindDescendant("MainUI").Require("Top/Gold/Button"));
  game.WaitForPage(kShop);
  game.Tap(kShop, "Panel/More offrs button");
  const Node badge = CoinCell(kCoins1).Require("Panel/Gold/ExtraCount");
  EXPECT_TRUE(badge.IsActive());
  // A tenth of the 200 coins that this product pays.
  EXPECT_EQ(Label(badge).Text(), "+20");
  // Not yet playing at 0.1 s but playing at 0.3 s, so the start of the jump lies between the two.
  game.Advance(0.1);
  EXPECT_FALSE(Animator(badge).IsPlaying("Play"));
  game.Advance(0.2);
  EXPECT_TRUE(Animator(badge).IsPlaying("Play"));
}

TEST(ShopPage, ACancelledPurchaseCreditsNothingAndLeavesThePageUsable) {
  GameDriver game(PlayerAtLevel(20));
  OpenShopFromLevel(game);
  const int before = DataManager::Player().GetBalance();
  TapInList(game, CoinCell(kCoins1).Find("Panel/OriginalBuyButton"));
  game.TapWhenReady(game.GetStandIns().store->Sheet().Find("Sheet/CancelButton"));
  game.Step(2);
  EXPECT_FALSE(Shop().InPurchasing());
  EXPECT_EQ(DataManager::Player().GetBalance(), before);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));

  // The same cell is bought again on the same page: a purchasing mark left over from the cancelled
  // try would hold up the wait in TapInList.
  TapInList(game, CoinCell(kCoins1).Find("Panel/OriginalBuyButton"));
  game.TapWhenReady(game.GetStandIns().store->Sheet().Find("Sheet/PayButton"));
  game.WaitForPage("GameReward");
  EXPECT_EQ(DataManager::Player().GetBalance(), before + 200);
}

// The page may be gone when the payment comes; the bundle is paid all the same.
TEST(ShopPage, ARemoveAdsBundlePaysWhenItsPageClosedDuringThePayment) {
  GameDriver game(PlayerAtLevel(20));
  OpenShopFromLevel(game);
  game.Tap(kShop, "Panel/More offrs button");
  const int before = DataManager::Player().GetBalance();
  TapInList(game, CoinCell("com.plinthop.zeilgrund.de_bundle_noads").Find("Panel/BuyButton"));
  // The sheet belongs to the store and not to the page, so this node can still be used after the
  // page is closed.
  const Node sheet = game.GetStandIns().store->Sheet();
  ASSERT_TRUE(sheet);
  // From here on Shop() must not be called. The payment is answered with no shop page open, and
  // the reward page still has to come.
  PageManager::Instance().ClosePage(&Shop());
  game.TapWhenReady(sheet.Find("Sheet/PayButton"));
  game.WaitForPage("GameReward");
  EXPECT_EQ(DataManager::Player().GetBalance(), before + 2000);
  // The bundle's second part: the coins alone would not prove that the whole of it was paid.
  EXPECT_EQ(DataManager::Player().GetPropCount(10024), 1);
}

}  // namespace
}  // namespace zg::test
