#pragma once

#include <optional>

#include "game/shop/store/data_shop_item.h"
#include "game/ui/page_base.h"

namespace zg {

/// "UIGiftNotify": a gift offer as it arrives, with its countdown. Closed, it waits in the shop.
class UIGiftNotify : public PageBase {
  Q_OBJECT
  ZG_PART(Label, titleText)
  ZG_PART(Label, text_title)
  ZG_PART(Label, text_des)
  ZG_PART(Button, buyBtn)
  ZG_PART(Label, priceText)
  ZG_PART(Label, limitText)
  ZG_PART(Image, giftImage)
  ZG_PART(Image, giftBg)
  ZG_PART(Node, originRoot)
  ZG_PART(Label, originText)
  ZG_PART(Node, propRoot)
  ZG_PART(Node, prop0)
  ZG_PART(Node, adRoot)

 public:
  /// The describe entry of the price line, a row of ThemeTextColorConfig.
  static constexpr int kPriceLineDescribe = 20030;
  [[nodiscard]] bool InPurchasing() const { return inPurchasing_; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void AddGiftToShop();
  void BuyGift();
  void BuyFinishCallback(const DataShopItem::Product& product);

  std::optional<DataShopItem> giftData_;
  bool inPurchasing_ = false;
  QString curProductId_;
};

}  // namespace zg
