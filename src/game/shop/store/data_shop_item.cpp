/*
 * Joins a shop item's configuration row with the store's product and sorts its props into the
 * fields that the pages read. Both constructors end up in ReadProps, the offer's by way of the
 * permanent item's. PriceText turns a price into text with or without a store product.
 */
#include "game/shop/store/data_shop_item.h"

#include "game/core/common_method.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/prop_ids.h"
#include "game/shop/shop_manager.h"

namespace zg {
namespace {

constexpr int kShuffleId = ConfigData::SHUFFLE_ID;
constexpr int kHintId = ConfigData::HINT_ID2;
constexpr int kSpyglassId = ConfigData::HINT_ID1;

}  // namespace

DataShopItem::DataShopItem(const QString& productId, Product product) : product_(std::move(product)) {
  if (std::optional<ShopConfig> row = DataManager::Instance().SelectConfigById<ShopConfig>(productId)) {
    config_ = std::move(*row);
    hasConfig_ = true;
  } else {
    // Without a row the item still keeps its id, so ProductID() works; HasConfig() tells the two
    // cases apart.
    config_.ProductID = productId;
  }
  ReadProps();
}

DataShopItem::DataShopItem(ShopGiftData gift, Product product) : DataShopItem(gift.GiftId, std::move(product)) {
  // The gift is a by-value copy, so a start time normalised here changes this copy and the stored
  // row, not the caller's object.
  openTime_ = gift.GetStartTime();
  endTime_ = gift.GetEndTime();
}

void DataShopItem::ReadProps() {
  props_ = CommonMethod::ParsePropString(config_.PorpID, config_.Count, ',');
  for (const PropLocalData& prop : props_) {
    switch (prop.Id) {
      case kRemoveAdsId:
        removeAD_ = true;
        break;
      case ConfigData::GOLD_ID:
        // Assigned, not added: if coins were listed twice, as 500 and then 100, Gold() would be
        // 100 while both entries stay in the lists.
        gold_ = prop.Count;
        specialItems_[kCoins] = prop.Count;
        break;
      case kShuffleId:
        specialItems_[kShuffles] = prop.Count;
        break;
      case kHintId:
        specialItems_[kHints] = prop.Count;
        break;
      case kSpyglassId:
        specialItems_[kSpyglasses] = prop.Count;
        break;
      default:
        break;
    }
    // Ids that the switch does not know are still listed; they just get no slot.
    if (prop.Id != kRemoveAdsId) listProps_.push_back(prop);
  }
}

QString PriceText(const DataShopItem::Product& product, float listedPrice) {
  // The default number format drops trailing zeros, so 5.0 reads "$5", whereas a store price of 5
  // in USD reads "$5.00".
  if (!product) return "$" + QString::number(listedPrice);
  return ShopManager::GetCurrencySymbol(product->isoCurrencyCode) + QString::number(product->localizedPrice, 'f', 2);
}

}  // namespace zg
