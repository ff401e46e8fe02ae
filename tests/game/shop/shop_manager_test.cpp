/*
 * Checks the link between the shop's own catalogue and the store that takes the payment. A
 * purchase goes from ShopManager to the store's sheet and comes back through a callback, with the
 * product on success and an empty value otherwise. When the store cannot start, the catalogue
 * remains usable with its configured prices. The tests steer the placeholder store, which can
 * refuse to start, decline a payment or allow a restore, and then compare callbacks, balance and
 * reported rows.
 */
#include "game/shop/shop_manager.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/stand_ins.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config/shop_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/player/prop_ids.h"
#include "game/shop/pages/shop_display.h"
#include "support/reports.h"

namespace zg::test {
namespace {

const QString kNoAdsOffer = "com.plinthop.zeilgrund.de_icebreak_2";

TEST(ShopManager, CurrencySymbolsFallBackToTheDollar) {
  EXPECT_EQ(ShopManager::GetCurrencySymbol("EUR"), "€");
  EXPECT_EQ(ShopManager::GetCurrencySymbol("AFN"), "؋ ");
  // Here the symbol is the code itself. An unknown code such as XYZ does not get this treatment
  // and falls back to the dollar.
  EXPECT_EQ(ShopManager::GetCurrencySymbol("XOF"), "XOF");
  EXPECT_EQ(ShopManager::GetCurrencySymbol("XYZ"), "$");
  EXPECT_EQ(ShopManager::CurrencyCount(), 103);
}

TEST(ShopManager, BeforeTheStoreIsReadyAPurchaseFailsAtOnceWithCodeEight) {
  // The launch is halted so that the failure can be set before the store starts; FinishLaunch then
  // runs into it.
  GameDriver game(GameOptions{.state = PlayerAtLevel(20), .stopAtLaunchScreen = true});
  game.GetStandIns().store->SetInitFailure(InAppStore::InitFailure::PurchasingUnavailable);
  game.FinishLaunch();
  ASSERT_FALSE(ShopManager::Instance().StoreInitialized());
  // The offline catalogue is there all the same, priced in dollars.
  const std::vector<DataShopItem> items = ShopManager::Instance().ShrinkDataShopItems();
  ASSERT_FALSE(items.empty());
  // Without a store product the text is made from the configured price, so 3.99 shows as $3.99.
  EXPECT_EQ(PriceText(items.front().GetProduct(), items.front().Config().Price), "$3.99");

  int answers = 0;
  ShopManager::Instance().BuyProduct("com.plinthop.zeilgrund.de_coins_1", [&](const DataShopItem::Product& product) {
    EXPECT_FALSE(product);
    ++answers;
  });
  // Nothing steps the game between the purchase and this check, so the callback must have run
  // inside BuyProduct, and once only.
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(LastReportedRow(game, "UserBuyError").value("errorType", 0), 8);
}

TEST(ShopManager, TheDesktopStoreSellsEveryCatalogueProductInEuros) {
  GameDriver game(PlayerAtLevel(30));
  game.WaitUntil([] { return ShopManager::Instance().StoreInitialized(); }, "the store");
  // Rows without a price are left out, as the store has nothing to charge for them.
  const auto rows = DataManager::Instance().SelectConfigArrayT<ShopConfig>({{"Price", ">", 0}});
  ASSERT_TRUE(std::ranges::any_of(rows, [](const ShopConfig& row) { return row.Type == 7; }));  // the battle pass
  ShopManager& shop = ShopManager::Instance();
  for (const ShopConfig& row : rows) {
    const DataShopItem::Product product = shop.StoreProduct(row.ProductID);
    ASSERT_TRUE(product) << row.ProductID.toStdString();
    EXPECT_EQ(PriceText(product, row.Price), "€" + QString::number(row.Price, 'f', 2)) << row.ProductID.toStdString();
    // The lookup of the pages finds only what their lists hold: never the pass, nor an offer that is not running.
    const std::optional<DataShopItem> item = shop.GetDataShopItemByProductID(row.ProductID);
    // Types 1, 3 and 4 are those the page lists hold. For the other priced rows the lookup must
    // come back empty, although the store does know the product.
    const bool listed = row.Type == 1 || row.Type == 3 || row.Type == 4;
    EXPECT_EQ(item.has_value(), listed) << row.ProductID.toStdString();
  }
}

// The offer that is being paid for may run out meanwhile: the page still pays every prop of the bundle.
TEST(ShopManager, ARemoveAdsBundlePaysAllItsPropsEvenWhenTheOfferExpiresDuringThePayment) {
  GameDriver game(PlayerAtLevel(30));
  game.Advance(2);
  // Raises the offer directly, without the level and coin conditions that the offer managers
  // apply.
  EventDispatcher::TriggerEvent(EventKey::E_ShowGift, kNoAdsOffer);
  game.WaitForPage("UIGiftNotify");
  const int coins = DataManager::Player().GetBalance();
  int removedAds = 0;
  const auto listening = EventDispatcher::Subscribe(EventKey::E_RemoveAD, [&] { ++removedAds; });
  game.Tap("UIGiftNotify", "BuyButton");
  const Node sheet = game.GetStandIns().store->Sheet();
  ASSERT_TRUE(sheet);
  // Deleted while the sheet is open, so the payment must not depend on the offer still being in
  // the list.
  ShopManager::Instance().DelGiftData(kNoAdsOffer, false);  // it expires
  game.TapWhenReady(sheet.Find("Sheet/PayButton"));
  game.WaitForPage("GameReward");
  EXPECT_EQ(DataManager::Player().GetPropCount(kRemoveAdsId), 1);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 1500);
  EXPECT_GE(removedAds, 1);
  // The event may come more than once for a purchase, so the count is kept and the restore is
  // compared with it, not with 1.
  const int removedOnPurchase = removedAds;

  // Restoring it later, with no page waiting, changes nothing more.
  game.GetStandIns().store->SetCanRestore(true);
  ShopManager::Instance().RestorePurchases();
  game.Step(3);
  EXPECT_EQ(removedAds, removedOnPurchase);
  EXPECT_EQ(DataManager::Player().GetBalance(), coins + 1500);
  // And remove-ads is offered no more, nor an offer with it.
  for (const DataShopItem& item : ShopManager::Instance().ShrinkDataShopItems()) EXPECT_FALSE(item.RemoveAD());
  // The same event that brought the offer above now leaves the list empty, because the player owns
  // remove-ads.
  EventDispatcher::TriggerEvent(EventKey::E_ShowGift, kNoAdsOffer);
  EXPECT_FALSE(ShopManager::Instance().IsExistGiftData());
}

TEST(ShopManager, ADeclinedPaymentAnswersTheWaitingPurchaseWithNothing) {
  GameDriver game(PlayerAtLevel(20));
  game.Advance(1);
  ShopManager& shop = ShopManager::Instance();
  std::vector<bool> answers;
  shop.BuyProduct("com.plinthop.zeilgrund.de_coins_1",
                  [&](const DataShopItem::Product& product) { answers.push_back(product.has_value()); });
  // Restoring is allowed as well, to show that it does not bring the waiting purchase a product
  // after the payment was declined.
  game.GetStandIns().store->SetCanRestore(true);
  game.GetStandIns().store->SetPurchaseFailure(InAppStore::PurchaseFailure::PaymentDeclined);
  game.TapWhenReady(game.GetStandIns().store->Sheet().Find("Sheet/PayButton"));
  game.Step(2);
  // One entry only: the callback is answered once, and without a product.
  EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST(ShopManager, ACountdownStopsAtZero) {
  GameDriver game(PlayerAtLevel(20));
  // The end lies a year in the past, so a plain difference would be negative; the result is held
  // at 0.
  EXPECT_EQ(SecondsLeft(QDateTime::currentDateTimeUtc().addYears(-1)), 0);
}

}  // namespace
}  // namespace zg::test
