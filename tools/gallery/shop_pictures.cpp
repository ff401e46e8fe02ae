/*
 * Registers pictures of the shop, its offers and the ad pages. An offer's notice is not opened by
 * name: the E_ShowGift event carries a product id, and the picture then waits for the notice page
 * or gives the game time to react. Where another page is to follow, the notice is closed first.
 */
#include "app/stand_ins.h"
#include "gallery.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/shop/ad_manager.h"
#include "game/shop/pages/ui_ad_fly_icon_panel.h"
#include "game/shop/pages/ui_ad_free_prop.h"
#include "game/shop/pages/ui_ad_tv_free_gift.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {

ZG_PICTURE(GlyphoraShop, PlayerAtLevel(20)) {
  game.Advance(0.5);
  game.OpenPage("GlyphoraShop");
  game.Advance(1);
}

ZG_PICTURE(GlyphoraShopAll, PlayerAtLevel(20)) {
  game.Advance(0.5);
  game.OpenPage("GlyphoraShop");
  game.Tap("GlyphoraShop", "Panel/More offrs button");
  game.Advance(1);
}

// Two offers that run, each with its badge, its time left and its price.
ZG_PICTURE(GlyphoraShopOffers, PlayerAtLevel(40)) {
  game.Advance(2);
  for (const char* offer : {"com.plinthop.zeilgrund.de_icebreak_2", "com.plinthop.zeilgrund.de_holiday_christmas"}) {
    EventDispatcher::TriggerEvent(EventKey::E_ShowGift, QString(offer));
    game.WaitForPage("UIGiftNotify");
    PageManager::Instance().CloseCurrentPage();
    // The first notice must be gone before the next offer is triggered, or the second wait could
    // be met by the page still showing.
    game.WaitForPageClosed("UIGiftNotify");
  }
  game.OpenPage("GlyphoraShop");
  game.Advance(1);
}

ZG_PICTURE(TestPurchaseSheet, PlayerAtLevel(20)) {
  game.Advance(0.5);
  game.OpenPage("GlyphoraShop");
  game.Advance(0.5);
  // The purchase is started directly on the manager, without a tap on a price in the open shop.
  ShopManager::Instance().BuyProduct("com.plinthop.zeilgrund.de_coins_3", {});
  game.Advance(1);
}

}  // namespace zg::test

namespace zg::test {

ZG_PICTURE(UIGiftNotify, PlayerAtLevel(40)) {
  game.Advance(2);
  EventDispatcher::TriggerEvent(EventKey::E_ShowGift, QString("com.plinthop.zeilgrund.de_icebreak_2"));
  game.WaitForPage("UIGiftNotify");
  game.Advance(1);
}

// The offer closed unbought leaves its gift in the top bar, here on the level.
ZG_PICTURE(GiftTipOnTheLevel, PlayerAtLevel(8)) {
  // A temporary player is enough, because the picture needs only the state it leaves in the game.
  BoardPlayer(game).DeclineTheOfferOf(40008);
  game.Advance(1);
}

ZG_PICTURE(WatchAds, PlayerAtLevel(20)) {
  game.Advance(2);
  EventDispatcher::TriggerEvent(EventKey::E_ShowGift, QString("com.plinthop.zeilgrund.de_loop_0_1"));
  game.Advance(1);
  PageManager::Instance().CloseCurrentPage();
  game.Advance(1);
  // The gift list is read after the offer was shown and closed, so the page gets the list as it
  // stands by then.
  game.OpenPage("WatchAds", ShopManager::Instance().GiftDatas());
  game.Advance(1);
}

ZG_PICTURE(UIAdTVFreeGift, PlayerAtLevel(20)) {
  game.OpenPage("UIAdTVFreeGift");
  game.Advance(2);
}

ZG_PICTURE(UIAdFreeProp, PlayerAtLevel(20)) {
  // The result is dereferenced, so the item table must hold 10002.
  game.OpenPage("UIAdFreeProp", *DataManager::Instance().GetItemConfig(10002));
  game.Advance(1);
}

ZG_PICTURE(UIAdFlyIconPanel, PlayerAtLevel(20)) {
  game.OpenPage("UIAdFlyIconPanel", AdFlyIconParam{10002, false});
  game.Advance(1);
}

ZG_PICTURE(AdCard, PlayerAtLevel(30)) {
  // The banner and the video are requested only once the manager reports that it is initialized.
  game.WaitUntil([] { return ADManager::Instance().Initialized(); });
  ADManager::Instance().SetBannerActive(true);
  ADManager::Instance().ShowRewardVideo();
  game.Advance(1.5);
}

}  // namespace zg::test

namespace zg::test {

ZG_PICTURE(UIAppRecommend, PlayerAtLevel(20)) {
  game.OpenPage("UIAppRecommend");
  game.Advance(1);
}

}  // namespace zg::test
