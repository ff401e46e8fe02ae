/*
 * Runs four pages built around rewarded videos: two that give a free use of a prop, one that gives
 * gifts, and one that pays coins beside the time-limited offers. In the first three a button sets
 * an ad placement and starts the video, and the page acts when an ad event with its own placement
 * arrives. UIWatchAds leaves the placement as it finds it and handles no reward here. It sells its
 * offers through OwnPurchases and rebuilds its rows after a successful purchase.
 */
#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/level_analy_data.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_tools.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/shop/ad_manager.h"
#include "game/shop/pages/shop_display.h"
#include "game/shop/pages/ui_ad_fly_icon_panel.h"
#include "game/shop/pages/ui_ad_free_prop.h"
#include "game/shop/pages/ui_ad_tv_free_gift.h"
#include "game/shop/pages/ui_watch_ads.h"
#include "game/shop/shop_manager.h"
#include "game/ui/messages/toast.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/reward_list.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr double kCloseDelaySeconds = 1.5;
constexpr int kPassText = 113204;

// Plays a rewarded video at `address`, or says that none is loaded.
void PlayVideo(AdAddress address) {
  ADManager& ads = ADManager::Instance();
  // Returns before the placement is touched, so a video that is not ready leaves the former
  // address in place.
  if (!ads.IsRewardedVideoReady()) return Toast::Instance().ShowMessage(ConfigData::AD_LOAD_FAILED, 2.5F);
  // The address is set before the video starts, because the handlers below tell their own videos
  // from others by it.
  ads.adAddress = address;
  ads.ShowRewardVideo();
}

void UseFreeProp(int propId, bool byFlyIcon) {
  // Without a running board the call does nothing.
  if (GameController* board = GameSceneController::Instance().GameController()) {
    board->UseProp(propId, /*isFree=*/true, byFlyIcon);
  }
}

// What UIAdFreeProp needs to know of a prop: its description text, its name in the page reports
// and its ad placement.
struct FreeProp {
  int textId;
  const char* page;
  AdAddress address;
};

// Props other than these three have no video, so callers must handle the empty result.
std::optional<FreeProp> FreePropOf(int propId) {
  switch (propId) {
    case ConfigData::HINT_ID1:
      return FreeProp{70159, "Hint1", AdAddress::hint1AD};
    case ConfigData::SHUFFLE_ID:
      return FreeProp{70161, "Shuffle", AdAddress::shuffleAD};
    case ConfigData::HINT_ID2:
      return FreeProp{70160, "Hint2", AdAddress::hint2AD};
    default:
      return std::nullopt;
  }
}

/// An offer row of "WatchAds".
class WatchAdsRow final : public UIShopItem {
 public:
  WatchAdsRow(Node root, DataShopItem data, BuyCallback buyCallback)
      : UIShopItem(std::move(root), std::move(data), std::move(buyCallback)) {
    if (const Node ad = root_.Find("Group/Ad")) ad.SetActive(data_.RemoveAD());
    const Node props = root_.Find("Group/PropRoot");
    for (int slot = 0; slot < DataShopItem::kSlots; ++slot) {
      const Node prop = props.Find("Prop" + QString::number(slot));
      // A slot whose node is absent from the layout is skipped; one with a count of 0 is hidden.
      if (!prop) continue;
      const int count = data_.SpecialItems()[slot];
      prop.SetActive(count > 0);
      if (const Node text = prop.Find("Count")) Label(text).SetText(QString::number(count));
    }
    Label(root_.Require("Group/BuyButton/Price")).SetText(PriceText(data_.GetProduct(), data_.Config().Price));
    BindBuy(root_.Find("Group/BuyButton"));
  }

  void UpdateTime() override {
    // Offers without a time limit keep the text that the layout gives them.
    if (!IsLimited()) return;
    if (const Node time = root_.Find("Group/BuyButton/Time")) {
      Label(time).SetText(GameTools::FormatLeftTime(SecondsLeft(data_.EndTime())));
    }
  }
};

}  // namespace

// The fly icon's page

ZG_REGISTER(UIAdFlyIconPanel)

void UIAdFlyIconPanel::OnAwake() {
  OnClick(useButton, &UIAdFlyIconPanel::OnClickUseButton);
  if (closeButton) {
    // Listeners already on the button are dropped, so that a click runs just the handler that
    // reports and then closes.
    closeButton.ClearClickListeners();
    OnClick(closeButton, &UIAdFlyIconPanel::OnClickCloseButton);
  }
}

void UIAdFlyIconPanel::OnBeginOpen(bool /*isBack*/) {
  mParam = ParamOr(AdFlyIconParam{});
  // Cleared at each opening, so that a video watched earlier cannot pay for this one.
  mADVideoWatched = false;
  propIcon.SetSprite(CommonMethod::LoadPropIcon(mParam.propID));
}

void UIAdFlyIconPanel::RegisterEvents() {
  // The reward is merely noted here. The prop is used when the video has closed, and the address
  // is checked there.
  Listen(EventKey::E_ADVideoGetReward, [this](AdAddress) { mADVideoWatched = true; });
  Listen(EventKey::E_AD_Video_Closed, &UIAdFlyIconPanel::OnClosedVideo);
}

void UIAdFlyIconPanel::OnClickUseButton() { PlayVideo(mParam.showByECPM ? AdAddress::BeeECPM : AdAddress::Bee); }

void UIAdFlyIconPanel::OnClosedVideo(AdAddress address) {
  // A video closed without its reward leaves the page open, so the player can try again.
  if ((address != AdAddress::Bee && address != AdAddress::BeeECPM) || !mADVideoWatched) return;
  UseFreeProp(mParam.propID, /*byFlyIcon=*/true);
  Close();
}

void UIAdFlyIconPanel::OnClickCloseButton() {
  BQAnalyReport::PutPageshow(3, "Bee");
  Close();
}

// The free prop's page

ZG_REGISTER(UIAdFreeProp)

void UIAdFreeProp::OnAwake() {
  OnClick(freeButton, &UIAdFreeProp::OnClickFreeButton);
  OnClick(buyButton, &UIAdFreeProp::OnClickBuyButton);
  if (closeButton) {
    closeButton.ClearClickListeners();
    OnClick(closeButton, &UIAdFreeProp::OnClickCloseButton);
  }
}

void UIAdFreeProp::OnBeginOpen(bool /*isBack*/) {
  const auto* row = Param<ItemConfig>();
  // Without a valid parameter the item is cleared, so that the one from an earlier opening is not
  // offered again.
  mItemConfig = row ? std::optional(*row) : std::nullopt;
  if (!row) {
    Log::Error("UIAdFreeProp: Param wrong!");
    return;
  }
  const std::optional<FreeProp> prop = FreePropOf(row->Id);
  // An item without a video still gets its price and icon; its description is emptied and no page
  // view is reported.
  propDescriptionText.SetText(prop ? LocalLanguage::Item(prop->textId) : QString());
  if (prop) BQAnalyReport::PutPageshow(1, prop->page);
  priceText.SetText(QString::number(row->Price));
  propIcon.SetSprite(CommonMethod::LoadPropIcon(row->Id));
}

// Unlike the fly icon's page, this one uses the prop as soon as the reward arrives, without
// waiting for the video to close.
void UIAdFreeProp::RegisterEvents() { Listen(EventKey::E_ADVideoGetReward, &UIAdFreeProp::OnReward); }

void UIAdFreeProp::OnClickFreeButton() {
  // Id 0 stands for a missing item.
  const int id = mItemConfig ? mItemConfig->Id : 0;
  const std::optional<FreeProp> prop = FreePropOf(id);
  if (!prop) {
    Log::Error("PropShow: No ID: " + QString::number(id));
    return;
  }
  PlayVideo(prop->address);
}

void UIAdFreeProp::OnReward(AdAddress address) {
  if (address != AdAddress::shuffleAD && address != AdAddress::hint1AD && address != AdAddress::hint2AD) return;
  UseFreeProp(mItemConfig ? mItemConfig->Id : ConfigData::HINT_ID1, /*byFlyIcon=*/false);
  Close();
}

void UIAdFreeProp::OnClickBuyButton() {
  // This page is not closed here, so it is still open when the shop comes up.
  PageManager::Instance().OpenUI(UiName::UI_SHOP_S);
  LevelAnalyData::Instance().NoMoney();
}

void UIAdFreeProp::OnClickCloseButton() {
  // The close report needs the prop's page name, so it is left out for items that have none.
  if (const std::optional<FreeProp> prop = FreePropOf(mItemConfig ? mItemConfig->Id : 0)) {
    BQAnalyReport::PutPageshow(3, prop->page);
  }
  Close();
}

// The free-gift page

ZG_REGISTER(UIAdTVFreeGift)

void UIAdTVFreeGift::OnAwake() {
  OnClick(watchButton, &UIAdTVFreeGift::OnClickWatchButton);
  OnClick(watchAgainButton, &UIAdTVFreeGift::OnClickWatchButton);
  OnClick(thanksButton, [this] { Close(); });
  OnClick(exitButton, [this] { Close(); });
}

void UIAdTVFreeGift::OnBeginOpen(bool /*isBack*/) {
  rewardsPreviewRoot.SetActive(true);
  getRewardRoot.SetActive(false);
  // The exit button is held back again after each reward too, not just at the opening.
  RestartCloseDelay();
}

void UIAdTVFreeGift::RegisterEvents() { Listen(EventKey::E_ADVideoGetReward, &UIAdTVFreeGift::OnReward); }

void UIAdTVFreeGift::OnClickWatchButton() { PlayVideo(AdAddress::AdIcon); }

void UIAdTVFreeGift::OnReward(AdAddress address) {
  // Videos of other placements raise the same event and must not switch this page to its reward
  // side.
  if (address != AdAddress::AdIcon) return;
  rewardsPreviewRoot.SetActive(false);
  getRewardRoot.SetActive(true);
  ADManager& ads = ADManager::Instance();
  if (const std::optional<PropLocalData> gift = ads.GetVideoTVReward()) reward->Show({*gift});
  const bool finished = ads.VideoTVTimesFinish();
  // Exactly one of the two buttons shows: thanks when no video is left, otherwise the one for the
  // next.
  thanksButton.SetActive(finished);
  watchAgainButton.SetActive(!finished);
  RestartCloseDelay();
}

void UIAdTVFreeGift::RestartCloseDelay() {
  // An earlier wait has to be stopped, or it would show the exit button too soon. If the delay
  // restarts 1 s after the opening, the old wait would end at 1.5 s, while the new one ends at 2.5
  // s.
  closeDelay_.Stop();
  closeDelay_ = Run(CloseDelay());
}

Task UIAdTVFreeGift::CloseDelay() {
  exitButton.SetActive(false);
  co_await Wait(kCloseDelaySeconds);
  exitButton.SetActive(true);
}

// The shop video's page

ZG_REGISTER(UIWatchAds)

void UIWatchAds::OnAwake() {
  // Takes the page's own nodes, whose active state then tells whether a purchase runs.
  purchases_ = OwnPurchases(lockPanel, loadingObj);
  OnClick(adBtn, &UIWatchAds::OnClickWatchAds);
  OnClick(offersButton, &UIWatchAds::OnClickOffers);
  OnClick(surveysButton, &UIWatchAds::OnClickSurveys);
}

void UIWatchAds::OnBeginOpen(bool /*isBack*/) {
  BattlePassManager& pass = BattlePassManager::Instance();
  const bool passRight = pass.HasAdDailyRight();
  vipIcon.SetActive(passRight);
  // Each opening begins unlocked, whatever state the lock was left in.
  purchases_.Show(false);
  // Without a parameter the list from the previous opening stays in use.
  if (const auto* gifts = Param<std::vector<ShopGiftData>>()) giftDatas_ = *gifts;
  BuildRows();
  watchAdRoot.SetActive(true);
  watchAdRewardCount.SetText("+" + QString::number(ADManager::Instance().VideoShopGoldCount()));
  watchAdDoubleRoot.SetActive(passRight);
  if (passRight) {
    watchAdRewardDoubleCount.SetText("+" + QString::number(pass.BattlePassVideoCoins()));
    // The text gets the videos left and the target: with a target of 5 and 2 completed, these are
    // 3 and 5.
    watchAdDoubleTimes.SetText(LocalLanguage::Item(kPassText, pass.BattlePassAdTargetNum() - pass.GetAdHasCompleteNum(),
                                                   pass.BattlePassAdTargetNum()));
  }
  // The callback looks up items_ at each tick, so rows rebuilt after a purchase go on counting
  // down.
  Run(OfferCountdown([this] {
    for (const auto& item : items_) item->UpdateTime();
  }));
}

// The placement is the one of whoever led to the shop, which the shop-video rule pays.
void UIWatchAds::OnClickWatchAds() { ADManager::Instance().ShowRewardVideo(); }

void UIWatchAds::OnClickOffers() { Close(); }

void UIWatchAds::OnClickSurveys() { Close(); }

void UIWatchAds::BuildRows() {
  // The nodes are destroyed explicitly, before the cells that refer to them go, so that old rows
  // do not stand beside the new ones.
  for (const auto& item : items_) item->Root().DestroyImmediate();
  items_.clear();
  ShopManager& shop = ShopManager::Instance();
  for (const ShopGiftData& gift : giftDatas_) {
    DataShopItem item(gift, shop.StoreProduct(gift.GiftId));
    const ShopItemType type = item.Type();
    // Other kinds of gift get no row here, so RowCount can be smaller than the gift list.
    if (type != ShopItemType::e_Limited && type != ShopItemType::e_Loop && type != ShopItemType::e_Holiday) continue;
    auto row = std::make_unique<WatchAdsRow>(CloneInPlace(giftItemObj), std::move(item),
                                             [this](const QString& id) { BuyShopItem(id); });
    // The clone is switched on explicitly, so the prototype itself can stay hidden.
    row->Root().SetActive(true);
    items_.push_back(std::move(row));
  }
}

void UIWatchAds::BuyShopItem(const QString& productId) {
  // If the page closes during the payment, the callback is not run; PageCompletion then settles
  // the purchase without it.
  purchases_.Buy(WhileOpen(), productId, [this](const DataShopItem::Product& product) { BuyFinishCallback(product); });
}

void UIWatchAds::BuyFinishCallback(const DataShopItem::Product& product) {
  // Finish lifts the lock even when nothing was bought; in that case the rows stay as they are.
  if (!purchases_.Finish(product)) return;
  // The list that the page was given is the shop's own, which the grant has just changed.
  giftDatas_ = ShopManager::Instance().GiftDatas();
  BuildRows();
}

}  // namespace zg
