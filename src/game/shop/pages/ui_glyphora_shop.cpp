/*
 * Shows the coin shop as a list of cells, cloned from templates by the type of each item. The page
 * opens with the compact selection of `ShopManager`, and `OnClickMore` replaces it with the full
 * list; both go through `BuildItems`, which throws the old cells away. A tap on a cell comes back
 * to `BuyShopItem`, and `purchases_` holds the state of the running purchase. After a successful
 * one the list is built again in the mode that `isShrink_` records.
 */
#include "game/shop/pages/ui_glyphora_shop.h"

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/level_analy_data.h"
#include "game/analytics/statistics_utils.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/shop/ad_manager.h"
#include "game/shop/pages/shop_display.h"
#include "game/shop/pages/ui_ad_shop_item.h"
#include "game/shop/pages/ui_gift_shop_item.h"
#include "game/shop/pages/ui_normal_shop_item.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr double kScrollDelay = 0.1;
constexpr double kEntranceStep = 0.05;  // between the cells' entrances, in seconds

}  // namespace

ZG_REGISTER(UIGlyphoraShop)

void UIGlyphoraShop::OnAwake() {
  purchases_ = OwnPurchases(lockPanel, loadingObj);
  OnClick(shrinkMoreBtn, &UIGlyphoraShop::OnClickMore);
}

void UIGlyphoraShop::OnBeginOpen(bool /*isBack*/) {
  purchases_.Show(false);
  isShrink_ = true;
  ShopManager::Instance().IsShrink = true;
  shrinkMoreBtn.SetActive(true);
  normalPanelBattleFlag.SetActive(BattlePassManager::Instance().HasShopDailyRight());
  BuildItems(ShopManager::Instance().ShrinkDataShopItems());
  Run(ScrollToTop());
  Run(OfferCountdown([this] {
    for (const auto& item : items_) item->UpdateTime();
  }));
}

void UIGlyphoraShop::OnOpened(bool /*isBack*/) {
  LevelAnalyData::Instance().OpenShop();
  StatisticsUtils::Instance().LogCustomEvent("zq_shop_popup");
  // The reported code is 2 when the player chose the shop and 1 otherwise, so `BuyFrom` has to be
  // set before the page opens.
  BQAnalyReport::PutPageshow(ShopManager::Instance().BuyFrom == ShopEntry::ByPlayer ? 2 : 1, "Shop");
}

void UIGlyphoraShop::OnClosed() {
  // The offers page is queued only while a shop video can be shown and the reward page is not the
  // current one.
  if (ADManager::Instance().CanShowShopVideo() &&
      PageManager::Instance().GetCurrentUIName() != UiName::UI_GAME_REWARD_S) {
    const PageBase* full = PageManager::Instance().GetCurrentFullPage();
    PageManager::Instance().AddOpenTask(UiName::UI_WATCH_ADS_S, ShopManager::Instance().GiftDatas(),
                                        full ? full->Name() : QString(), 0);
  }
}

Task UIGlyphoraShop::ScrollToTop() const {
  co_await Wait(kScrollDelay);
  scrollRect.SetNormalizedPosition(1);
}

void UIGlyphoraShop::OnClickMore() {
  isShrink_ = false;
  ShopManager::Instance().IsShrink = false;
  shrinkMoreBtn.SetActive(false);
  BuildItems(ShopManager::Instance().DataShopItems());
}

void UIGlyphoraShop::BuildItems(const std::vector<DataShopItem>& list) {
  // The coin panel stays hidden unless the list holds at least one coin product.
  normalPanel.SetActive(false);
  // The old nodes go at once, before new ones are cloned, so that the final layout does not count
  // them.
  for (const auto& item : items_) item->Root().DestroyImmediate();
  items_.clear();
  const auto buy = [this](const QString& id) { BuyShopItem(id); };
  int entrance = 0;
  for (const DataShopItem& data : list) {
    std::unique_ptr<UIShopItem> cell;
    switch (data.Type()) {
      case ShopItemType::e_Gold:
        normalPanel.SetActive(true);
        cell = std::make_unique<UINormalShopItem>(normalItemObj.Clone(), data, buy);
        break;
      case ShopItemType::e_Limited:
      case ShopItemType::e_Loop:
      case ShopItemType::e_Holiday:
        cell = std::make_unique<UIGiftShopItem>(CloneInPlace(giftItemObj), data, buy);
        break;
      case ShopItemType::e_Common:
        cell = std::make_unique<UIGiftShopItem>(CloneInPlace(commonItemObj), data, buy);
        break;
      case ShopItemType::e_RemoveAD:
        // With more than one prop, remove-ads is a bundle and needs the slots of the gift cell;
        // alone it gets the small row.
        if (data.Props().size() > 1) {
          cell = std::make_unique<UIGiftShopItem>(CloneInPlace(giftItemObj), data, buy);
        } else {
          cell = std::make_unique<UIADShopItem>(CloneInPlace(adItemObj), data, buy);
        }
        break;
      default:
        // Types without a cell here, such as a battle pass, are skipped.
        continue;
    }
    cell->Root().SetActive(true);
    // Only cells with an animator take a step: the first three start after 0, 0.05 and 0.1
    // seconds.
    if (const Animator animator(cell->Root()); animator) Run(LetIn(animator, entrance++ * kEntranceStep));
    items_.push_back(std::move(cell));
  }
  content.RebuildLayout();
}

Task UIGlyphoraShop::LetIn(Animator animator, double delay) {
  co_await Wait(delay);
  animator.SetBool("On", true);
}

void UIGlyphoraShop::BuyShopItem(const QString& productID) {
  purchases_.Buy(WhileOpen(), productID, [this](const DataShopItem::Product& product) { BuyFinishCallback(product); });
}

void UIGlyphoraShop::BuyFinishCallback(const DataShopItem::Product& product) {
  if (!purchases_.Finish(product)) return;
  BuildItems(isShrink_ ? ShopManager::Instance().ShrinkDataShopItems() : ShopManager::Instance().DataShopItems());
}

}  // namespace zg
