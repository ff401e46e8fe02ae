#pragma once

#include <memory>
#include <vector>

#include "game/data/config/general_tables.h"
#include "game/data/records/shop_gift_data.h"
#include "game/shop/pages/shop_cells.h"
#include "game/ui/page_base.h"

namespace zg {

class RewardList;
enum class AdAddress;

/// What the fly icon offers.
struct AdFlyIconParam {
  int propID = 0;
  bool showByECPM = false;
};

/// "UIAdFlyIconPanel": a video for one free use of the icon's prop in the running level.
class UIAdFlyIconPanel : public PageBase {
  Q_OBJECT
  ZG_PART(Button, useButton)
  ZG_PART(Image, propIcon)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void RegisterEvents() override;
  void OnClickUseButton();
  void OnClickCloseButton();
  void OnClosedVideo(AdAddress address);

  AdFlyIconParam mParam;
  bool mADVideoWatched = false;
};

/// "UIAdFreeProp": a prop the player cannot afford, free for a video, or the way to the shop.
class UIAdFreeProp : public PageBase {
  Q_OBJECT
  ZG_PART(Label, propDescriptionText)
  ZG_PART(Label, priceText)
  ZG_PART(Image, propIcon)
  ZG_PART(Button, freeButton)
  ZG_PART(Button, buyButton)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void RegisterEvents() override;
  void OnClickFreeButton();
  void OnClickBuyButton();
  void OnClickCloseButton();
  void OnReward(AdAddress address);

  std::optional<ItemConfig> mItemConfig;
};

/// "UIAdTVFreeGift": each video gives the next free gift.
class UIAdTVFreeGift : public PageBase {
  Q_OBJECT
  ZG_PART(Node, rewardsPreviewRoot)
  ZG_PART(Node, getRewardRoot)
  ZG_PART(Ref<RewardList>, reward)
  ZG_PART(Button, watchButton)
  ZG_PART(Button, watchAgainButton)
  ZG_PART(Button, thanksButton)
  ZG_PART(Button, exitButton)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void RegisterEvents() override;
  void OnClickWatchButton();
  void OnReward(AdAddress address);
  void RestartCloseDelay();
  Task CloseDelay();

  TaskHandle closeDelay_;
};

/// "WatchAds": the shop video that pays coins, and the time-limited offers to buy.
class UIWatchAds : public PageBase {
  Q_OBJECT
  ZG_PART(Node, vipIcon)
  ZG_PART(Node, watchAdRoot)
  ZG_PART(Label, watchAdRewardCount)
  ZG_PART(Node, watchAdDoubleRoot)
  ZG_PART(Label, watchAdRewardDoubleCount)
  ZG_PART(Label, watchAdDoubleTimes)
  ZG_PART(Node, giftItemObj)  ///< The prototype of an offer row.
  ZG_PART(Node, giftRoot)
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
  void BuildRows();
  void BuyShopItem(const QString& productId);

  std::vector<ShopGiftData> giftDatas_;
  std::vector<std::unique_ptr<UIShopItem>> items_;
  OwnPurchases purchases_;
};

}  // namespace zg
