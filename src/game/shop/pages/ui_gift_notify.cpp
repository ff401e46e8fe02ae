/*
 * Fills the page of a newly arrived offer from the `DataShopItem` it is opened with, and runs one
 * purchase of it. `OnBeginOpen` copies the item into `giftData_`, on which both the countdown and
 * `BuyGift` depend. `BuyGift` hands the product id to `ShopManager`, whose answer ends in
 * `BuyFinishCallback`. Closing by the button buys nothing and opens a tip window instead.
 */
#include "game/shop/pages/ui_gift_notify.h"

#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/core_texts.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/time_utility.h"
#include "game/data/data_manager.h"
#include "game/shop/pages/own_purchases.h"
#include "game/shop/pages/shop_display.h"
#include "game/shop/shop_manager.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr int kPriceLine = UIGiftNotify::kPriceLineDescribe;
constexpr int kNoteTitle = CoreText::kNotice;
constexpr int kNoteText = 70076;
constexpr int kNoteButton = CoreText::kOkay;

}  // namespace

ZG_REGISTER(UIGiftNotify)

void UIGiftNotify::OnAwake() {
  if (closeButton) {
    // Listeners already on the button are dropped, so that a tap runs only `AddGiftToShop`.
    closeButton.ClearClickListeners();
    OnClick(closeButton, &UIGiftNotify::AddGiftToShop);
  }
  OnClick(buyBtn, &UIGiftNotify::BuyGift);
}

void UIGiftNotify::OnBeginOpen(bool /*isBack*/) {
  const auto* item = Param<DataShopItem>();
  giftData_ = item ? std::optional(*item) : std::nullopt;
  inPurchasing_ = false;
  // Opened without an item, the page stays unfilled, and `BuyGift` does nothing because
  // `giftData_` is empty.
  if (!giftData_) return;
  const DataShopItem& gift = *giftData_;
  const ShopConfig& config = gift.Config();
  if (gift.HasConfig()) BQAnalyReport::PutPageshow(1, "Sale_" + config.ProductID);
  ShowSlots(gift, prop0, propRoot, "Count");
  adRoot.SetActive(gift.RemoveAD());
  ShowOfferArt(gift, giftImage, giftBg);
  const QString price = PriceText(gift.GetProduct(), config.Price);
  priceText.SetText(Format(DataManager::Instance().SelectDescribeById(kPriceLine), price));
  originRoot.SetActive(config.OriginalPrice > 0);
  if (config.OriginalPrice > 0) originText.SetText(QString::number(config.OriginalPrice) + "%");

  titleText.SetText(LocalLanguage::Item(config.GiftName));
  const QString description = config.GiftDesc ? LocalLanguage::Item(config.GiftDesc) : QString();
  // "Big sale F2 Two days only" gives the title "Big sale" and the text "Two days only". A
  // description without the separator goes whole into `text_title`; an empty one leaves the gift's
  // name in `titleText`.
  const QStringList parts = description.split(" F2 ");
  const bool split = !description.isEmpty();
  titleText.SetActive(!split);
  text_title.SetActive(split);
  text_des.SetActive(split && parts.size() >= 2);
  if (split) text_title.SetText(parts.front());
  if (parts.size() >= 2) text_des.SetText(parts[1]);
  node().RebuildLayout();
  Run(OfferCountdown([this] {
    if (giftData_) limitText.SetText(TimeUtility::GetLimitTimeDesc(SecondsLeft(giftData_->EndTime())));
  }));
}

void UIGiftNotify::AddGiftToShop() {
  Close();
  PageManager::Instance().OpenUI(UiName::UI_WINDOW_TIPS, WindowTipsParam{.title = LocalLanguage::Item(kNoteTitle),
                                                                         .content = LocalLanguage::Item(kNoteText),
                                                                         .btnText = LocalLanguage::Item(kNoteButton),
                                                                         .iconStr = "HD_Texture_Tips_Sale",
                                                                         .tipsFrom = WindowTipsParam::kBreakIce});
}

void UIGiftNotify::BuyGift() {
  // `inPurchasing_` blocks a second tap until `BuyFinishCallback` clears it, which happens for a
  // failed purchase too.
  if (inPurchasing_ || !giftData_) return;
  inPurchasing_ = true;
  ShopManager& shop = ShopManager::Instance();
  shop.buyAddress = BuyAddress::BuyIceBreak;
  curProductId_ = giftData_->ProductID();
  shop.BuyProduct(curProductId_, PageCompletion(WhileOpen(), [this](const DataShopItem::Product& product) {
                    BuyFinishCallback(product);
                  }));
}

void UIGiftNotify::BuyFinishCallback(const DataShopItem::Product& product) {
  inPurchasing_ = false;
  // Closing is asked for first, since settling a remove-ads bundle opens the reward page. A failed
  // purchase leaves this page open for another try.
  if (product) Close();
  SettleOwnPurchase(product, curProductId_);
}

}  // namespace zg
