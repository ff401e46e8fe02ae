#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "game/shop/store/data_shop_item.h"

namespace zg {

/// A cell of a shop list: a clone of a template, filled from one `DataShopItem`. Tapping its buy button hands the
/// product id to the page.
class UIShopItem {
 public:
  using BuyCallback = std::function<void(const QString& productId)>;

  UIShopItem(Node root, DataShopItem data, BuyCallback buyCallback);
  virtual ~UIShopItem() = default;

  [[nodiscard]] const Node& Root() const { return root_; }
  [[nodiscard]] const DataShopItem& Data() const { return data_; }
  [[nodiscard]] bool IsLimited() const { return data_.IsLimited(); }
  /// Writes the time left of an offer.
  virtual void UpdateTime() {}

 protected:
  void BindBuy(const Node& button);

  Node root_;
  DataShopItem data_;
  BuyCallback buyCallback_;
};

}  // namespace zg
