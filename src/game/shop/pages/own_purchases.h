#pragma once

#include <QString>
#include <functional>

#include "engine/base/lifetime.h"
#include "engine/scene/node.h"
#include "game/shop/store/data_shop_item.h"

namespace zg {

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

/// A list page's own purchases, one at a time: while one runs, the page's `lock` and `loading` show.
class OwnPurchases {
 public:
  OwnPurchases() = default;
  OwnPurchases(Node lock, Node loading) : lock_(std::move(lock)), loading_(std::move(loading)) {}

  [[nodiscard]] bool Running() const { return lock_.IsActive(); }
  void Show(bool running) const;
  /// Buys `productId` unless a purchase runs or there is no network (which it says), and gives the end of the
  /// purchase to `finished`, the page's completion. Should the page, `page`, have gone meanwhile, only a remove-ads
  /// bundle is paid.
  void Buy(Owner page, const QString& productId, std::function<void(const DataShopItem::Product&)> finished);
  /// The first steps of the page's completion: the lock goes, and the purchase is settled (see `SettleOwnPurchase`).
  /// False when nothing was bought.
  bool Finish(const DataShopItem::Product& product);

 private:
  Node lock_;
  Node loading_;
  QString pending_;
};

}  // namespace zg
