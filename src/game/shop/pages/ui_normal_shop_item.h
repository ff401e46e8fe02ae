/*
 * Adds only a constructor to the shared shop cell, so coin products keep its empty `UpdateTime`.
 */
#pragma once

#include "engine/scene/node.h"
#include "game/shop/pages/ui_shop_item.h"
#include "game/shop/store/data_shop_item.h"

namespace zg {

/// A coin product.
class UINormalShopItem final : public UIShopItem {
 public:
  UINormalShopItem(Node root, DataShopItem data, BuyCallback buyCallback);
};

}  // namespace zg
