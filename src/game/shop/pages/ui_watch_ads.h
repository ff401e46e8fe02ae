#pragma once

#include <memory>
#include <vector>

#include "game/data/records/shop_gift_data.h"
#include "game/shop/pages/own_purchases.h"
#include "game/shop/pages/ui_shop_item.h"
#include "game/ui/page_base.h"

namespace zg {

/// "WatchAds": the shop video that pays coins, and the time-limited offers to buy.
class UIWatchAds : public PageBase {
  Q_OBJECT
  ZG_PART(Node, vipIcon)
  ZG_PART(Node, watchAdRoot)
  ZG_PART(Label, watchAdRewardCount)
  ZG_PART(Node, watchAdDoubleRoot)
  ZG_PART(Label, watchAdRewardDoubleCount)
  ZG_PART(Label, watchAdDoubleTimes)
  ZG_PART(Node, giftItemObj)  ///< The prototype of an offer row; the rows stand before it.
  ZG_PART(Button, offersButton)
  ZG_PART(Button, surveysButton)
  ZG_PART(Node, lockPanel)
  ZG_PART(Node, loadingObj)
  ZG_PART(Button, adBtn)

 public:
  [[nodiscard]] bool InPurchasing() const { return purchases_.Running(); }
  [[nodiscard]] std::size_t RowCount() const { return items_.size(); }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClickWatchAds();
  void OnClickOffers();
  void OnClickSurveys();
  void BuildRows();
  void BuyShopItem(const QString& productId);
  void BuyFinishCallback(const DataShopItem::Product& product);

  std::vector<ShopGiftData> giftDatas_;
  std::vector<std::unique_ptr<UIShopItem>> items_;
  OwnPurchases purchases_;
};

}  // namespace zg
