#include "app/stand_ins.h"
#include "gallery.h"
#include "game/shop/shop_manager.h"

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

ZG_PICTURE(TestPurchaseSheet, PlayerAtLevel(20)) {
  game.Advance(0.5);
  game.OpenPage("GlyphoraShop");
  game.Advance(0.5);
  ShopManager::Instance().BuyProduct("com.plinthop.zeilgrund.de_coins_3", {});
  game.Advance(1);
}

}  // namespace zg::test
