/*
 * Keeps the shop's catalogue and its running offers, and carries purchases through the store.
 * `Init` first builds the item lists without the store; `OnStoreReady` builds them again with its
 * products. Offers arrive by event, live in `giftDatas_` and in the local database, and leave on
 * expiry or purchase. One purchase waits at a time: `BuyProduct` keeps the page's callback and
 * product id, and `Answer` hands over the result when the store reports back. What the shop itself
 * credits is added before the page is told.
 */
#include "game/shop/shop_manager.h"

#include <algorithm>
#include <map>

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/bq_get_reward_report_data.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/player/prop_ids.h"
#include "game/shop/ad_manager.h"
#include "game/shop/loop_pack_manager.h"
#include "game/ui/messages/toast.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/top_bar/ui_main.h"
#include "game/ui/ui_name.h"
#include "platform/service.h"

namespace zg {
namespace {

using Kind = InAppStore::ProductKind;
using PurchaseFailure = InAppStore::PurchaseFailure;

// Buy-error codes of the analytics beside the store's own failure reasons.
constexpr int kErrorNotInitialized = 8;
constexpr int kErrorUnknownProduct = 9;

InAppStore& Store() { return Service<InAppStore>::Get(); }

void ShowToast(const QString& text) { Toast::Instance().ShowMessage(text, ShopManager::kToastSeconds); }

bool SortByPrice(const DataShopItem& a, const DataShopItem& b) { return a.Config().Price < b.Config().Price; }

// A gift without a config row counts as type 0, so in the descending sort of `ShrinkDataShopItems`
// it comes after those with a positive type.
int TypeOf(const ShopGiftData& gift) {
  const std::optional<ShopConfig> config = gift.Config();
  return config ? config->Type : 0;
}

QString CurrentFullPageName() {
  const PageBase* page = PageManager::Instance().GetCurrentFullPage();
  return page ? page->Name() : QString();
}

// `needAddProp` is off because `OnPurchased` has already credited these rewards; with it on they
// could be paid twice.
void OpenReward(std::vector<PropLocalData> rewards) {
  GameRewardParam param(std::move(rewards), PropFrom::Shop);
  param.title.clear();
  param.needAddProp = false;
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, std::move(param));
}

}  // namespace

void ShopManager::Init() {
  // A shortage of coins outside the level's props leads to the coin shop, whose video then pays as the coin shop's.
  DataManager::Player().SetCoinShop([] {
    ADManager::Instance().adAddress = AdAddress::BuyCoin;
    Instance().BuyFrom = ShopEntry::OutOfCoins;
    PageManager::Instance().OpenUI(UiName::UI_SHOP_S);
  });
  UiMain::SetGiftOffer([] { return Instance().IsExistGiftData(); });
  EventDispatcher::AddEventListener(EventKey::E_ShopChosenInTopBar, this, [this](bool /*onShopButton*/) {
    ADManager::Instance().adAddress = AdAddress::BuyCoin;
    buyAddress = BuyAddress::BuyCoin;
    BuyFrom = ShopEntry::ByPlayer;
  });
  const std::vector<ShopConfig> rows = DataManager::Instance().SelectConfigArrayT<ShopConfig>({{"Price", ">", 0}});
  // Without a priced row nothing below runs: no store, no stored offers, no listener for new ones
  // and no expiry check.
  if (rows.empty()) {
    Log::Error("Not find config!");
    return;
  }
  std::vector<InAppStore::ProductDefinition> definitions;
  definitions.reserve(rows.size());
  for (const ShopConfig& row : rows) {
    // A row marked `OnlyOne` is registered as non-consumable, which is the kind that a store can
    // restore; the others can be bought again and again.
    definitions.push_back({row.ProductID, row.OnlyOne == 1 ? Kind::NonConsumable : Kind::Consumable, row.Price});
  }
  // The offline lists come before the store is started, so that the shop has items while it waits
  // and the store's answer is not overwritten by them.
  BuildCatalogue(nullptr);
  Store().Initialize(
      std::move(definitions),
      {.owner = this,
       .onInitialized = [this](const auto& products) { OnStoreReady(products); },
       .onInitializeFailed = [this](auto reason) { OnStoreFailed(reason); },
       .onPurchased = [this](const auto& product) { OnPurchased(product); },
       .onPurchaseFailed = [this](const auto& product, auto reason) { OnPurchaseFailed(product, reason); }});
  // Loading empties `giftDatas_`, so it has to precede the listener that adds new offers to it.
  LoadDBData();
  EventDispatcher::AddEventListener(EventKey::E_ShowGift, this, &ShopManager::ShowGiftHandler);
  StartTask(ExpiryCheck());
}

// Gives a copy of the store's product, or none while the store is not ready or does not know the
// id. Callers treat none as "cannot be bought now".
ShopManager::Product ShopManager::StoreProduct(const QString& productId) const {
  if (!storeReady_) return std::nullopt;
  const auto found = std::ranges::find(storeProducts_, productId, &InAppStore::Product::id);
  if (found == storeProducts_.end()) return std::nullopt;
  return *found;
}

// Offline (`online` null) the items carry no product; online the store's, and remove-ads only when it sells it.
void ShopManager::BuildCatalogue(const std::vector<InAppStore::Product>* online) {
  permanentDatas_.clear();
  normalDatas_.clear();
  commonDatas_.clear();
  allTimelimitDatas_.clear();
  allLoopPackDatas_.clear();
  // `StoreProduct` answers only once `storeReady_` is set, so `OnStoreReady` must set it before it
  // builds the online lists.
  const auto product = [&](const QString& id) { return online ? StoreProduct(id) : std::nullopt; };
  const bool needsRemoveAds = !CommonMethod::HaveRemoveAdsProp();
  if (online && needsRemoveAds && product(RemoveADProductID)) {
    permanentDatas_.emplace_back(RemoveADProductID, product(RemoveADProductID));
  }
  for (const ShopConfig& row : DataManager::Instance().SelectConfigArrayT<ShopConfig>()) {
    const auto type = static_cast<ShopItemType>(row.Type);
    if (type == ShopItemType::e_Common || type == ShopItemType::e_Gold) {
      DataShopItem item(row.ProductID, product(row.ProductID));
      if (type == ShopItemType::e_Common) {
        commonDatas_.push_back(item);
      } else {
        // The index is the item's place among the coin rows in config order. It is set before the
        // copies are made, so both lists carry it, and a later sort by price does not change it.
        item.GoldIndex = static_cast<int>(normalDatas_.size());
        normalDatas_.push_back(item);
      }
      permanentDatas_.push_back(std::move(item));
    } else if (type == ShopItemType::e_Limited) {
      // Offers are kept out of `permanentDatas_`: they are on sale only while `giftDatas_` holds
      // them. These two lists let `GetXProductId` recognise past purchases of offers.
      allTimelimitDatas_.emplace_back(row.ProductID, product(row.ProductID));
    } else if (type == ShopItemType::e_Loop) {
      allLoopPackDatas_.emplace_back(row.ProductID, product(row.ProductID));
    }
  }
  if (!online && needsRemoveAds) permanentDatas_.emplace_back(RemoveADProductID, std::nullopt);
}

// Stored offers are loaded only when the flag was set by an earlier run. Without the flag, rows
// found in the table are deleted and the flag is set, so offers stored from then on survive the
// next start.
void ShopManager::LoadDBData() {
  giftDatas_.clear();
  DataManager& data = DataManager::Instance();
  SQLite3Operate& local = data.LocalSQLite3Operate();
  if (local.TableExists(ShopGiftData::kTable)) {
    if (data.GetBool(kIsNewProductKey)) {
      giftDatas_ = local.SelectArrayT<ShopGiftData>();
      return;
    }
    local.DeleteAllT<ShopGiftData>();
  }
  data.SetBool(kIsNewProductKey, true);
}

void ShopManager::ShowGiftHandler(const QString& giftId) {
  Log::Error("ShowGiftHandler  giftID : " + giftId);
  ShopGiftData gift(giftId, GameManager::Instance().ServerTime());
  const std::optional<ShopConfig> config = gift.Config();
  // An offer that contains remove-ads is dropped before it is stored or shown if the player
  // already has remove-ads.
  if (CommonMethod::HaveRemoveAdsProp() && config &&
      (config->Type == static_cast<int>(ShopItemType::e_RemoveAD) ||
       config->PorpID.contains(QString::number(kRemoveAdsId)))) {
    return;
  }
  giftDatas_.push_back(gift);
  DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(gift);
  PageManager::Instance().AddOpenTask(UiName::UI_GiftNotify, DataShopItem(gift, StoreProduct(giftId)),
                                      CurrentFullPageName(), kGiftPagePriority);
}

std::optional<ShopGiftData> ShopManager::GetShopGiftData(const QString& giftId) const {
  const auto found = std::ranges::find(giftDatas_, giftId, &ShopGiftData::GiftId);
  if (found == giftDatas_.end()) return std::nullopt;
  return *found;
}

// Takes an offer out of the database and the list; an id that is not there changes nothing and
// raises no event. `isBuyDisappear` is true after a purchase and false on expiry, and is passed on
// for loop packs. The database row goes first, because `found` is invalid after the erase.
void ShopManager::DelGiftData(const QString& giftId, bool isBuyDisappear) {
  const auto found = std::ranges::find(giftDatas_, giftId, &ShopGiftData::GiftId);
  if (found == giftDatas_.end()) return;
  if (TypeOf(*found) == static_cast<int>(ShopItemType::e_Loop)) {
    LoopPackManager::Instance().OnOfferRemoved(giftId, isBuyDisappear);
  }
  DataManager::Instance().LocalSQLite3Operate().DeleteT(*found);
  giftDatas_.erase(found);
  EventDispatcher::TriggerEvent(EventKey::E_RemoveGift);
}

Task ShopManager::ExpiryCheck() {
  for (;;) {
    CheckExpiry();
    co_await NextFrame();
  }
}

void ShopManager::CheckExpiry() {
  // Called once a frame, this checks only when the counter has passed 60. The counter leaves a
  // check at 1, so the next one comes 61 frames later, about a second at 60 frames per second.
  if (updateCount_ > 60) {
    // The ids are copied out first, since `DelGiftData` erases from `giftDatas_` and would break a
    // loop running over it.
    std::vector<QString> expired;
    for (ShopGiftData& gift : giftDatas_) {
      if (gift.IsOverTime()) expired.push_back(gift.GiftId);
    }
    for (const QString& id : expired) DelGiftData(id, false);
    updateCount_ = 0;
  }
  ++updateCount_;
}

// Offers come first, then the permanent items. Each offer's product is looked up on every call, so
// an offer loaded before the store was ready gets its product later.
std::vector<DataShopItem> ShopManager::DataShopItems() {
  std::vector<DataShopItem> items;
  items.reserve(giftDatas_.size() + permanentDatas_.size());
  for (const ShopGiftData& gift : giftDatas_) items.emplace_back(gift, StoreProduct(gift.GiftId));
  items.insert(items.end(), permanentDatas_.begin(), permanentDatas_.end());
  return items;
}

// Picks the product around which the compact shop is built, from the player's past purchases
// without remove-ads and offers. Group `U_A` gets the dearest one, the others the one bought most
// often, with the higher price deciding a tie. With one purchase at 499 cents and two of another
// product at 199, `U_A` gets the first and the others the second. Without such purchases it is the
// first coin product, or an empty id if there is none.
QString ShopManager::GetXProductId() const {
  QString firstCoins = normalDatas_.empty() ? QString() : normalDatas_.front().ProductID();
  std::vector<PlayerPayData> records;
  for (const PlayerPayData& record : PlayerBehaiverData::Instance().UserPayDatas()) {
    const auto isOffer = [&](const DataShopItem& item) { return item.ProductID() == record.ProductId; };
    if (record.ProductId == RemoveADProductID || std::ranges::any_of(allTimelimitDatas_, isOffer) ||
        std::ranges::any_of(allLoopPackDatas_, isOffer)) {
      continue;
    }
    records.push_back(record);
  }
  if (records.empty()) return firstCoins;
  // Dearest first serves both ways: the front is the answer for `U_A`, and a group below takes its
  // cents from its dearest record.
  std::ranges::stable_sort(records, std::greater{}, &PlayerPayData::UsCents);
  if (NativeBridge::GetUserIDGroup() == UserIDGroup::U_A) return records.front().ProductId;

  struct Group {
    QString id;
    int cents;
    int count;
  };
  std::vector<Group> groups;
  for (const PlayerPayData& record : records) {
    const auto group = std::ranges::find(groups, record.ProductId, &Group::id);
    if (group == groups.end()) {
      groups.push_back({record.ProductId, record.UsCents, 1});
    } else {
      ++group->count;
    }
  }
  std::ranges::stable_sort(groups, [](const Group& a, const Group& b) {
    return a.count != b.count ? a.count > b.count : a.cents > b.cents;
  });
  return groups.front().id;
}

namespace {

// The two items at `at` and after it, or the last two when `at` is the last; fewer when the list is shorter.
void TakePair(const std::vector<DataShopItem>& list, int at, std::vector<DataShopItem>& into) {
  const int size = static_cast<int>(list.size());
  if (size == 0) return;
  // With five items, `at` 4 becomes 3 and gives items 3 and 4. With a single item the bound falls
  // to -1 and is clamped to 0, so that item is taken alone.
  const int first = std::clamp(std::min(at, size - 2), 0, size - 1);
  into.push_back(list[first]);
  if (first + 1 < size) into.push_back(list[first + 1]);
}

// The pair around the first item dearer than `price`: the first two, the one before it and it, or the last two.
void TakeAround(const std::vector<DataShopItem>& list, float price, std::vector<DataShopItem>& into) {
  const auto dearer =
      std::ranges::find_if(list, [price](const DataShopItem& item) { return item.Config().Price > price; });
  // With prices 2, 5 and 10, a `price` of 5 finds 10 at index 2 and gives 5 and 10; a `price` of 1
  // gives 2 and 5, and one of 20 gives the last two. An empty list adds nothing.
  if (dearer == list.end()) return TakePair(list, static_cast<int>(list.size()) - 2, into);
  const int k = static_cast<int>(dearer - list.begin());
  TakePair(list, k == 0 ? 0 : k - 1, into);
}

}  // namespace

// Builds the compact list: all running offers, remove-ads if the player lacks it, then up to two
// bundles and up to two coin products. The sorts must come first, because `GetXProductId` falls
// back on the front of `normalDatas_`, which is then the cheapest, and the pairs rely on rising
// prices.
std::vector<DataShopItem> ShopManager::ShrinkDataShopItems() {
  std::ranges::stable_sort(commonDatas_, SortByPrice);
  std::ranges::stable_sort(normalDatas_, SortByPrice);
  const QString x = GetXProductId();
  const auto position = [&](const std::vector<DataShopItem>& list) {
    const auto found = std::ranges::find(list, x, &DataShopItem::ProductID);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
  };

  std::vector<DataShopItem> result;
  if (!giftDatas_.empty()) {
    // This reorders the member itself, so `DataShopItems` lists the offers in this order
    // afterwards too.
    std::ranges::stable_sort(giftDatas_, std::greater{}, TypeOf);
    for (const ShopGiftData& gift : giftDatas_) result.emplace_back(gift, StoreProduct(gift.GiftId));
  }
  if (!CommonMethod::HaveRemoveAdsProp()) result.emplace_back(RemoveADProductID, StoreProduct(RemoveADProductID));

  // With bundles at 4, 8 and 12 and coins at 2, 5 and 10, a chosen coin product at 5 gives bundles
  // 4 and 8 and coins 5 and 10. A chosen bundle at 8 gives bundles 8 and 12 and coins 5 and 10. An
  // id found in neither list counts as the cheapest coin product.
  if (const int i = position(commonDatas_); i < 0) {
    const int j = std::max(position(normalDatas_), 0);
    const float price = normalDatas_.empty() ? 0 : normalDatas_[j].Config().Price;
    TakeAround(commonDatas_, price, result);
    TakePair(normalDatas_, j, result);
  } else {
    TakePair(commonDatas_, i, result);
    TakeAround(normalDatas_, commonDatas_[i].Config().Price, result);
  }
  return result;
}

std::optional<DataShopItem> ShopManager::GetDataShopItemByProductID(const QString& productId) {
  if (productId == BeforeRemoveADProductID) {
    if (Product product = StoreProduct(productId)) return DataShopItem(productId, std::move(product));
  }
  std::optional<DataShopItem> last;
  for (DataShopItem& item : DataShopItems()) {
    // Only items with a store product can match, so nothing is found here while the store is not
    // ready. The search goes on after a match, so a permanent item wins over an offer with the
    // same id.
    if (item.GetProduct() && item.GetProduct()->id == productId) last = std::move(item);
  }
  return last;
}

void ShopManager::BuyProduct(const QString& productId, BuyCallback callback) {
  if (!storeReady_) {
    Log::Error("Purchasing is not initialized");
    if (callback) callback(std::nullopt);
    BQAnalyReport::PutBuyError(productId, kErrorNotInitialized);
    return ShowToast("Error01: Purchase failed,\nlog in to Google store first and purchase again.");
  }
  if (!StoreProduct(productId)) {
    BQAnalyReport::PutBuyError(productId, kErrorUnknownProduct);
    Log::Error("No product has id " + productId);
    ShowToast("No Product");
    if (callback) callback(std::nullopt);
    return;
  }
  // A purchase that still waits is given up: its page is told, so that it does not stay locked.
  if (mBuyProductCallback && waitingProductId_ != productId) std::exchange(mBuyProductCallback, {})(std::nullopt);
  // Callback and id are in place before the store is asked, so that even an immediate answer finds
  // its page.
  mBuyProductCallback = std::move(callback);
  waitingProductId_ = productId;
  Store().Purchase(productId);
}

// Hands the result to the waiting page and tells whether there was one for this product. Both
// members are cleared before the call, so the page may start another purchase from its callback
// without losing it, and a repeated answer finds nobody waiting.
bool ShopManager::Answer(const QString& productId, const Product& bought) {
  if (!mBuyProductCallback || waitingProductId_ != productId) return false;
  waitingProductId_.clear();
  std::exchange(mBuyProductCallback, {})(bought);
  return true;
}

void ShopManager::RestorePurchases() {
  if (!storeReady_) return;
  if (!Store().CanRestore()) return ShowToast("Restore Error");
  Store().RestorePurchases(WhileAlive(this, [](bool succeeded) {
    if (succeeded) ShowToast("Restore successful");
  }));
}

void ShopManager::OnStoreReady(const std::vector<InAppStore::Product>& products) {
  storeProducts_ = products;
  storeReady_ = true;
  BuildCatalogue(&storeProducts_);
}

void ShopManager::OnStoreFailed(InAppStore::InitFailure reason) {
  // The offline lists keep the shop filled; `BuyProduct` refuses purchases as long as
  // `storeReady_` is false.
  BuildCatalogue(nullptr);
  switch (reason) {
    case InAppStore::InitFailure::PurchasingUnavailable:
      Log::Error("Billing disabled!");
      return ShowToast("PurchasingUnavailable");
    case InAppStore::InitFailure::NoProductsAvailable:
      Log::Error("No products available for purchase!");
      return ShowToast("NoProductsAvailable");
    case InAppStore::InitFailure::AppNotKnown:
      Log::Error("Is your App correctly uploaded on the relevant publisher console?");
      return ShowToast("AppNotKnown");
    default:
      return;
  }
}

void ShopManager::OnPurchaseFailed(const InAppStore::Product& product, PurchaseFailure reason) {
  Log::Error(product.id + "-" + QString::number(static_cast<int>(reason)));
  ShowToast("Purchase failure");
  Answer(product.id, std::nullopt);
  switch (reason) {
    case PurchaseFailure::UserCancelled:
      ShowToast("Error: Purchase failed,\nyou cancelled the purchase.");
      break;
    case PurchaseFailure::DuplicateTransaction:
      ShowToast("Error: Purchase failed,\nthis is a repeated order.");
      break;
    default:
      ShowToast("Error: Purchase failed,\nplease check the Internet connection and try again.");
      break;
  }
  BQAnalyReport::PutBuyError(product.id, static_cast<int>(reason));
}

// Credits a purchase that the store reports, whether a page waits for it or it was restored.
// Remove-ads products are split: only remove-ads itself is credited here, and their other props
// are left to the page that bought them. Other products are credited in full, and the shop opens
// the reward page itself.
void ShopManager::OnPurchased(const InAppStore::Product& product) {
  const std::optional<ShopConfig> row = DataManager::Instance().SelectConfigById<ShopConfig>(product.id);
  if (!row) {
    // Nothing can be granted, but the page that waits must not stay locked.
    Answer(product.id, std::nullopt);
    EventDispatcher::TriggerEvent(EventKey::E_ADVideoStateChange);
    return;
  }
  if (row->Type == static_cast<int>(ShopItemType::e_BattlePass)) {
    // A pass that no page waits for, such as a restored one, still opens the paid track of the joined season.
    if (!Answer(product.id, product)) BattlePassManager::Instance().SetBought();
    return;
  }
  // Read now, because `Answer` clears both members and the report further down still needs to
  // know.
  const bool waiting = mBuyProductCallback && waitingProductId_ == product.id;
  const bool removesAds = row->PorpID.contains(QString::number(kRemoveAdsId));
  // A restored remove-ads that the player already has is neither credited nor recorded again.
  if (removesAds && !waiting && CommonMethod::HaveRemoveAdsProp()) {
    Log::Error("Restore：玩家已经拥有去广告");
    return;
  }

  const std::vector<PropLocalData> props = CommonMethod::ParsePropString(row->PorpID, row->Count, ',');
  PlayerBehaiverData::Instance().UserBuy(product.id, CommonMethod::GetCentCout(row->Price));
  BQGetRewardReportData report(PropFrom::Shop);
  report.buyItem = product.id;
  report.payType = QString::number(row->Type);
  report.money = QString::number(row->Price);

  const bool bonus = BattlePassManager::Instance().HasShopDailyRight() && row->ExtraCoin >= 1;
  PlayerData& player = DataManager::Player();
  std::optional<int> bonusCoins;
  for (const PropLocalData& prop : props) {
    // The bundle's other props are only reported here; `GrantRemoveAdsBundle` pays them on the
    // page's side, and crediting them here too would pay them twice.
    if (removesAds && prop.Id != kRemoveAdsId) {
      report.AddProp(prop.Id, prop.Count);
      continue;
    }
    int amount = prop.Count;
    // With 1000 coins in the row and an `ExtraCoin` of 200, the player gets 1200, and `bonusCoins`
    // keeps that sum for the reward page.
    if (prop.Id == ConfigData::GOLD_ID && bonus) {
      amount += row->ExtraCoin;
      bonusCoins = amount;
    }
    player.AddProp(prop.Id, amount, PropFrom::Shop, false, false, true);
    report.AddProp(prop.Id, amount);
  }
  // A remove-ads that no page waits for is left out of the reward report.
  if (!removesAds || waiting) BQAnalyReport::PutGetreward_new(report);

  std::vector<PropLocalData> rewards = removesAds ? std::vector<PropLocalData>{{kRemoveAdsId, 1}} : props;
  // The pass's right is spent only when its bonus was credited.
  if (bonusCoins) {
    const auto coins = std::ranges::find(rewards, ConfigData::GOLD_ID, &PropLocalData::Id);
    if (coins != rewards.end()) coins->Count = *bonusCoins;
    EventDispatcher::TriggerEvent(EventKey::E_BattlePassConsumeDailyRight, BattlePassConsume::E_Shop);
  }

  if (removesAds) {
    // A waiting page shows the reward of a remove-ads product itself; the shop opens the reward
    // page only when none waits.
    if (!Answer(product.id, product)) OpenReward(std::move(rewards));
    DeleteAD();
    EventDispatcher::TriggerEvent(EventKey::E_RemoveAD);
  } else {
    Answer(product.id, product);
    DelGiftData(product.id, true);
    OpenReward(std::move(rewards));
  }
  EventDispatcher::TriggerEvent(EventKey::E_ADVideoStateChange);
}

void ShopManager::DeleteAD() {
  // The loop runs over a copy of the lists, so offers and permanent items can be removed from the
  // members on the way.
  for (const DataShopItem& item : DataShopItems()) {
    if (!item.RemoveAD()) continue;
    DelGiftData(item.ProductID(), true);
    std::erase_if(permanentDatas_, [&](const DataShopItem& kept) { return kept.ProductID() == item.ProductID(); });
  }
}

}  // namespace zg
