#pragma once

#include "engine/scene/node.h"
#include "game/shop/pages/ui_shop_item.h"
#include "game/shop/store/data_shop_item.h"

namespace zg {

/// A bundle or an offer. `withPassBonus` shows the pass's extra coins on the coin slot.
class UIGiftShopItem final : public UIShopItem {
 public:
  UIGiftShopItem(Node root, DataShopItem data, BuyCallback buyCallback);
  void UpdateTime() override;
};

}  // namespace zg
