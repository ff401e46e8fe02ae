#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/task.h"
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

/// The small remove-ads row.
class UIADShopItem final : public UIShopItem {
 public:
  UIADShopItem(Node root, DataShopItem data, BuyCallback buyCallback);
};

/// A bundle or an offer. `withPassBonus` shows the pass's extra coins on the coin slot.
class UIGiftShopItem final : public UIShopItem {
 public:
  UIGiftShopItem(Node root, DataShopItem data, BuyCallback buyCallback);
  void UpdateTime() override;
};

/// A coin product.
class UINormalShopItem final : public UIShopItem {
 public:
  UINormalShopItem(Node root, DataShopItem data, BuyCallback buyCallback);
};

/// Shows the four display slots of an item (coins in `prop0`, the others as "Prop1" to "Prop3" under `propRoot`);
/// empty slots are hidden.
void ShowSlots(const DataShopItem& item, const Node& prop0, const Node& propRoot, const QString& prop0CountPath);

/// The item's picture on `icon`, and, for a gift offer, its background picture on `background`; both from the
/// assets under "UI/Shop/" that its row names. A row that names none leaves the template's.
void ShowOfferArt(const DataShopItem& item, const Node& icon, const Node& background);

/// The time left until `end`, never below zero.
qint64 SecondsLeft(const QDateTime& end);

/// Credits the props of a remove-ads bundle that a page bought, all but remove-ads itself (the shop's grant
/// credits that), and shows them all on the reward page.
void GrantRemoveAdsBundle(const DataShopItem& item);

/// The item that was bought, also when its offer has expired during the payment.
DataShopItem BoughtItem(const InAppStore::Product& product);

/// What a page does when its own purchase has ended: logs one that brought nothing, and pays a remove-ads bundle if it
/// is the product that the page asked for, `pending`, which it then clears. False when nothing was bought.
bool SettleOwnPurchase(const DataShopItem::Product& product, QString& pending);

/// A page's completion of a purchase. Should the page have gone meanwhile, a remove-ads bundle is still paid.
std::function<void(const DataShopItem::Product&)> PageCompletion(
    Owner page, std::function<void(const DataShopItem::Product&)> done);

/// The pace at which a shop page writes the time left of its offers: `tick` once in 31 frames, the first time on
/// the second frame, until the page stops the task.
Task OfferCountdown(std::function<void()> tick);

/// A list page's own purchases, one at a time: while one runs, the page's `lock` and `loading` show.
class OwnPurchases {
 public:
  OwnPurchases() = default;
  OwnPurchases(Node lock, Node loading) : lock_(std::move(lock)), loading_(std::move(loading)) {}

  [[nodiscard]] bool Running() const { return lock_.IsActive(); }
  void Show(bool running) const;
  /// Buys `productId` unless a purchase runs or there is no network (which it says). When the purchase has ended,
  /// settles it (see `SettleOwnPurchase`) and, if it brought something, calls `bought`. Should the page, `page`, have
  /// gone meanwhile, only a remove-ads bundle is paid.
  void Buy(Owner page, const QString& productId, std::function<void()> bought);

 private:
  Node lock_;
  Node loading_;
  QString pending_;
};

}  // namespace zg
