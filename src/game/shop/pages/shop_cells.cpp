/*
 * Fills the shop's cells from a DataShopItem and takes a page's purchase from the tap to the
 * reward. A cell's constructor sets its texts, art and visibility, and BindBuy ties the button to
 * the page's callback with the product id. OwnPurchases::Buy locks the page and starts the
 * payment, and PageCompletion passes the end to the page or, if that has gone, straight to the
 * bundle's grant. Finish then unlocks the page and settles the purchase.
 */
#include "engine/anim/animator.h"
#include "engine/scene/node_order.h"
#include "engine/widgets/widgets.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/time_utility.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/player/prop_ids.h"
#include "game/shop/ad_manager.h"
#include "game/shop/pages/own_purchases.h"
#include "game/shop/pages/shop_display.h"
#include "game/shop/pages/ui_ad_shop_item.h"
#include "game/shop/pages/ui_gift_shop_item.h"
#include "game/shop/pages/ui_normal_shop_item.h"
#include "game/shop/pages/ui_shop_item.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr int kFormerPriceText = 70021;
constexpr double kBonusJumpDelay = 0.2;

// Needs both the pass's daily right and a row that has extra coins.
bool ShowsPassBonus(const DataShopItem& item) {
  return BattlePassManager::Instance().HasShopDailyRight() && item.Config().ExtraCoin > 0;
}

// Layouts differ, so a missing node is passed over instead of being an error.
void SetText(const Node& node, const QString& text) {
  if (node) Label(node).SetText(text);
}

// Shows or hides the pass's extra coins of a cell; shown, they jump a moment later.
void ShowExtraCoins(const Node& badge, bool shown, int extraCoins, const Node& cell) {
  if (!badge) return;
  badge.SetActive(shown);
  if (!shown) return;
  badge.Set("text", "+" + QString::number(extraCoins));
  // The badge is captured by value, because this function has long returned when the delayed call
  // runs.
  CommonMethod::DoAfterTime(kBonusJumpDelay, [badge] { Animator(badge).SetTrigger("Play"); }, cell);
}

}  // namespace

UIShopItem::UIShopItem(Node root, DataShopItem data, BuyCallback buyCallback)
    : root_(std::move(root)), data_(std::move(data)), buyCallback_(std::move(buyCallback)) {}

void UIShopItem::BindBuy(const Node& button) {
  if (!button) return;
  // Callback and id are copied into the handler, so that it does not depend on the cell object.
  Button(button).OnClick(root_, [callback = buyCallback_, id = data_.ProductID()] {
    if (callback) callback(id);
  });
}

// Each clone goes directly before the prototype, so successive clones keep their order: A, then B,
// then the prototype.
Node CloneInPlace(const Node& prototype) {
  const Node clone = prototype.Clone();
  PlaceBefore(clone, prototype);
  return clone;
}

qint64 SecondsLeft(const QDateTime& end) {
  // Counts by the server's clock, not the device's. An offer that ended 10 s ago gives 0, not -10.
  return std::max<qint64>(0, GameManager::Instance().ServerTime().secsTo(end));
}

void ShowSlots(const DataShopItem& item, const Node& prop0, const Node& propRoot, const QString& prop0CountPath) {
  const auto& slots = item.SpecialItems();
  if (prop0) {
    prop0.SetActive(slots[DataShopItem::kCoins] > 0);
    SetText(prop0.Find(prop0CountPath), QString::number(slots[DataShopItem::kCoins]));
  }
  if (!propRoot) return;
  // Starts at 1 because Prop0 has its own node outside propRoot and its own path to the count.
  for (int slot = 1; slot < DataShopItem::kSlots; ++slot) {
    const Node prop = propRoot.Find("Prop" + QString::number(slot));
    if (!prop) continue;
    prop.SetActive(slots[slot] > 0);
    SetText(prop.Find("Count"), QString::number(slots[slot]));
  }
}

void ShowOfferArt(const DataShopItem& item, const Node& icon, const Node& background) {
  const ShopConfig& config = item.Config();
  // An empty name leaves the sprite of the layout in place. The icon is replaced for each type of
  // item, the background just for the three kinds of offer below.
  if (icon && !config.GiftIcon.isEmpty()) Image(icon).SetSprite(Sprite::Load("UI/Shop/" + config.GiftIcon));
  const ShopItemType type = item.Type();
  const bool offer = type == ShopItemType::e_Limited || type == ShopItemType::e_Loop || type == ShopItemType::e_Holiday;
  if (background && offer && !config.GiftBg.isEmpty()) {
    Image(background).SetSprite(Sprite::Load("UI/Shop/" + config.GiftBg));
  }
}

UIADShopItem::UIADShopItem(Node root, DataShopItem data, BuyCallback buyCallback)
    : UIShopItem(std::move(root), std::move(data), std::move(buyCallback)) {
  SetText(root_.Find("Panel/BuyButton/Price"), PriceText(data_.GetProduct(), data_.Config().Price));
  BindBuy(root_.Find("Panel/BuyButton"));
}

UIGiftShopItem::UIGiftShopItem(Node root, DataShopItem data, BuyCallback buyCallback)
    : UIShopItem(std::move(root), std::move(data), std::move(buyCallback)) {
  const ShopConfig& config = data_.Config();
  SetText(root_.Find("Panel/GiftTitle"), LocalLanguage::Item(config.GiftName));
  const Node prop0 = root_.Find("Panel/Root/Prop0");
  ShowSlots(data_, prop0, root_.Find("Panel/Root/PropRoot"), "Image/Count");
  if (const Node ads = root_.Find("Panel/Root/ADRoot")) ads.SetActive(data_.RemoveAD());

  // The badge sits on the coin slot, so a gift without coins shows no bonus even when its row has
  // extra coins.
  const bool bonus = data_.SpecialItems()[DataShopItem::kCoins] > 0 && ShowsPassBonus(data_);
  if (const Node flag = root_.Find("Panel/Battle")) flag.SetActive(bonus);
  ShowExtraCoins(prop0.Find("Image/ExtraCount"), bonus, config.ExtraCoin, root_);
  SetText(root_.Find("Panel/BuyButton/Price"), PriceText(data_.GetProduct(), config.Price));

  ShowOfferArt(data_, root_.Find("Panel/GiftIcon"), root_.Find("Panel/GiftBg"));
  const Node tip = root_.Find("Panel/Tip");
  // An OriginalPrice of 0 means that there is no former price to show.
  if (tip) tip.SetActive(config.OriginalPrice > 0);
  if (config.OriginalPrice > 0) SetText(tip.Find("Text"), LocalLanguage::Item(kFormerPriceText, config.OriginalPrice));
  if (const Node limit = root_.Find("Panel/LimitText")) limit.SetActive(IsLimited());
  BindBuy(root_.Find("Panel/BuyButton"));
  // Comes last, since the texts and hidden nodes set above change the sizes that the layout works
  // with.
  root_.RebuildLayout();
}

void UIGiftShopItem::UpdateTime() {
  if (IsLimited()) SetText(root_.Find("Panel/LimitText"), TimeUtility::GetLimitTimeDesc(SecondsLeft(data_.EndTime())));
}

UINormalShopItem::UINormalShopItem(Node root, DataShopItem data, BuyCallback buyCallback)
    : UIShopItem(std::move(root), std::move(data), std::move(buyCallback)) {
  const int index = data_.GoldIndex;
  // Index 0 gets the top background and 6 the bottom one. Between them 1, 3 and 5 get the plain
  // one, 2 and 4 the deep one.
  const char* background = index == 0   ? "Panel/ItemUpBG"
                           : index == 6 ? "Panel/ItemDownBG"
                           : index % 2  ? "Panel/ItemBG"
                                        : "Panel/ItemBGDeep";
  for (const char* each : {"Panel/ItemUpBG", "Panel/ItemDownBG", "Panel/ItemBG", "Panel/ItemBGDeep"}) {
    // The QString makes this a comparison of texts; two char pointers would be compared by
    // address.
    if (const Node node = root_.Find(each)) node.SetActive(QString(each) == background);
  }
  SetText(root_.Find("Panel/Gold/Count"), QString::number(data_.Gold()));
  const ShopConfig& config = data_.Config();
  ShowExtraCoins(root_.Find("Panel/Gold/ExtraCount"), ShowsPassBonus(data_), config.ExtraCoin, root_);
  const QString price = PriceText(data_.GetProduct(), config.Price);
  const bool discount = config.OriginalPrice > 0;
  const Node original = root_.Find("Panel/OriginalBuyButton");
  const Node discounted = root_.Find("Panel/DiscountBuyButton");
  // One of the two buttons shows, and just that one is given a price and a click handler below.
  original.SetActive(!discount);
  discounted.SetActive(discount);
  if (discount) {
    SetText(discounted.Find("BuyButton/Price"), price);
    SetText(discounted.Find("OriginalPriceRoot/OriginalPrice"),
            LocalLanguage::Item(kFormerPriceText, config.OriginalPrice));
    BindBuy(discounted.Find("BuyButton"));
  } else {
    SetText(original.Find("Price"), price);
    BindBuy(original);
  }
}

void GrantRemoveAdsBundle(const DataShopItem& item) {
  PlayerData& player = DataManager::Player();
  for (const PropLocalData& prop : item.Props()) {
    if (prop.Id != kRemoveAdsId) player.AddProp(prop.Id, prop.Count, PropFrom::Shop, false, false, true);
  }
  GameRewardParam param(item.Props(), PropFrom::Shop);
  param.title.clear();
  // The props were added above, so the reward page is told not to add them again.
  param.needAddProp = false;
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, std::move(param));
}

DataShopItem BoughtItem(const InAppStore::Product& product) {
  // The shop's own item comes first, as it carries the offer's data. The product alone is the
  // fallback.
  if (std::optional<DataShopItem> item = ShopManager::Instance().GetDataShopItemByProductID(product.id)) return *item;
  return DataShopItem(product.id, product);
}

bool SettleOwnPurchase(const DataShopItem::Product& product, QString& pending) {
  if (!product) {
    Log::Error("BuyFinishCallback is null");
    return false;
  }
  const DataShopItem item = BoughtItem(*product);
  // Both conditions matter: a bundle that this page did not ask for is not paid here.
  if (item.RemoveAD() && item.ProductID() == pending) {
    // Cleared before the grant, so that a second completion for the same product finds no match
    // and pays nothing more.
    pending.clear();
    GrantRemoveAdsBundle(item);
  }
  return true;
}

std::function<void(const DataShopItem::Product&)> PageCompletion(
    Owner page, std::function<void(const DataShopItem::Product&)> done) {
  return [page = std::move(page), done = std::move(done)](const DataShopItem::Product& product) {
    // The page's callback may use the page, so it runs only while the page is alive. Otherwise
    // there is no pending id left to compare, and the bundle is granted by its type alone.
    if (page.IsAlive()) return done(product);
    if (!product) return;
    if (const DataShopItem item = BoughtItem(*product); item.RemoveAD()) GrantRemoveAdsBundle(item);
  };
}

// The loop has no exit of its own; it runs until its task is stopped.
Task OfferCountdown(std::function<void()> tick) {
  int frames = 30;
  for (;;) {
    // Counting from 30, the first pass only raises the count to 31 and the second one ticks. After
    // that a tick comes once in 31 frames, about twice a second at 60 frames per second.
    if (frames > 30) {
      tick();
      frames = 0;
    }
    ++frames;
    co_await NextFrame();
  }
}

void OwnPurchases::Show(bool running) const {
  // This also sets the state that Running() reads, so the lock must not be switched for other
  // purposes.
  lock_.SetActive(running);
  loading_.SetActive(running);
}

void OwnPurchases::Buy(Owner page, const QString& productId,
                       std::function<void(const DataShopItem::Product&)> finished) {
  // The running purchase is checked first, so a second tap during a payment does not bring up the
  // network tip.
  if (Running() || !CommonMethod::CheckNetWorkAvailableAndPopTips()) return;
  // Lock and pending id are set before the shop is called. If the completion came during that
  // call, setting them afterwards would leave the page locked with nothing running.
  Show(true);
  pending_ = productId;
  ShopManager::Instance().BuyProduct(productId, PageCompletion(std::move(page), std::move(finished)));
  ADManager::Instance().RemoveBanner();
}

bool OwnPurchases::Finish(const DataShopItem::Product& product) {
  // Unlocks first and in every case, since SettleOwnPurchase returns early when nothing was
  // bought.
  Show(false);
  return SettleOwnPurchase(product, pending_);
}

}  // namespace zg
