#pragma once

#include <QDateTime>
#include <array>
#include <optional>
#include <vector>

#include "game/data/config/shop_tables.h"
#include "game/data/player/prop_local_data.h"
#include "game/data/records/shop_gift_data.h"
#include "platform/store/in_app_store.h"

namespace zg {

/// The kinds of product, the `Type` column of `ShopConfig`.
enum class ShopItemType {
  e_None = 0,
  e_RemoveAD = 1,
  e_Limited = 2,
  e_Common = 3,
  e_Gold = 4,
  e_Loop = 5,
  e_Holiday = 6,
  e_BattlePass = 7,
};

/// One sellable item: a product of the catalogue, or an active gift offer.
class DataShopItem {
 public:
  using Product = std::optional<InAppStore::Product>;

  /// Slots of `SpecialItems`.
  enum Slot { kCoins, kShuffles, kHints, kSpyglasses, kSlots };

  /// A permanent item, without times.
  DataShopItem(const QString& productId, Product product);
  /// An offer, with the times of the gift.
  DataShopItem(ShopGiftData gift, Product product);

  int GoldIndex = 0;  ///< The place among the coin products, from 0.

  [[nodiscard]] const ShopConfig& Config() const { return config_; }
  [[nodiscard]] bool HasConfig() const { return hasConfig_; }
  [[nodiscard]] const Product& GetProduct() const { return product_; }
  [[nodiscard]] const std::vector<PropLocalData>& Props() const { return props_; }
  /// Every prop but remove-ads.
  [[nodiscard]] const std::vector<PropLocalData>& ListProps() const { return listProps_; }
  [[nodiscard]] int Gold() const { return gold_; }
  [[nodiscard]] const std::array<int, kSlots>& SpecialItems() const { return specialItems_; }
  [[nodiscard]] bool RemoveAD() const { return removeAD_; }
  /// Invalid for a permanent item.
  [[nodiscard]] const QDateTime& OpenTime() const { return openTime_; }
  [[nodiscard]] const QDateTime& EndTime() const { return endTime_; }
  [[nodiscard]] bool IsLimited() const { return endTime_.isValid(); }
  [[nodiscard]] ShopItemType Type() const { return static_cast<ShopItemType>(config_.Type); }
  [[nodiscard]] const QString& ProductID() const { return config_.ProductID; }

 private:
  void ReadProps();

  QDateTime openTime_;
  Product product_;
  QDateTime endTime_;
  bool removeAD_ = false;
  std::vector<PropLocalData> props_;
  int gold_ = 0;
  std::array<int, kSlots> specialItems_{};
  std::vector<PropLocalData> listProps_;
  ShopConfig config_;
  bool hasConfig_ = false;
};

/// The price as the pages show it: the store's, in its currency, or the listed one in dollars without a store.
QString PriceText(const DataShopItem::Product& product, float listedPrice);

}  // namespace zg
