#pragma once

#include "engine/scene/node.h"
#include "game/shop/pages/ui_shop_item.h"
#include "game/shop/store/data_shop_item.h"

namespace zg {

/// The small remove-ads row.
class UIADShopItem final : public UIShopItem {
 public:
  UIADShopItem(Node root, DataShopItem data, BuyCallback buyCallback);
};

}  // namespace zg
