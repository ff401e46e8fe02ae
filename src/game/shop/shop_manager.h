#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/task.h"
#include "game/core/scene_singleton.h"
#include "game/data/records/shop_gift_data.h"
#include "game/shop/store/data_shop_item.h"
#include "platform/store/in_app_store.h"

namespace zg {

/// Where a purchase was started.
enum class BuyAddress { BuyCoin, BuyHint, BuySpyglass, BuyShuffle, BuyIceBreak, BuyBattlePass };

/// Where the player is. Leaving a level does not change it; opening the home page does.
enum class PlayScene { Home = 0, MainLevel = 1, DailyLevel = 2, EndlessLevel = 3 };

/// Why the coin shop was last opened.
enum class ShopEntry { ByPlayer = 0, OutOfCoins = 1 };

/// The shop's catalogue, the active gift offers, and the granting of what is bought.
///
/// Every purchase goes through `BuyProduct`; the store's report of a sale is granted here and nowhere else.
class ShopManager : public SceneSingleton<ShopManager> {
  Q_OBJECT

 public:
  using Product = DataShopItem::Product;
  using BuyCallback = std::function<void(const Product& bought)>;

  static constexpr auto RemoveADProductID = "com.plinthop.zeilgrund.de_rmads_new_3.99";
  static constexpr auto BeforeRemoveADProductID = "com.plinthop.zeilgrund.de_rmads";
  static constexpr auto kIsNewProductKey = "IsNewProduct";
  static constexpr int kGiftPagePriority = 5;
  static constexpr float kToastSeconds = 2.5F;

  /// The launch step: catalogue, store, offers.
  void Init();
  [[nodiscard]] bool StoreInitialized() const { return storeReady_; }

  [[nodiscard]] std::vector<ShopGiftData>& GiftDatas() { return giftDatas_; }
  bool IsExistGiftData() const { return !giftDatas_.empty(); }
  [[nodiscard]] std::optional<ShopGiftData> GetShopGiftData(const QString& giftId) const;
  /// `isBuyDisappear`: it goes because it was bought, not because it expired.
  void DelGiftData(const QString& giftId, bool isBuyDisappear);

  /// "$" for a code that is not in the table.
  static QString GetCurrencySymbol(const QString& isoCode);
  static int CurrencyCount();

  /// The active offers, then the permanent catalogue.
  std::vector<DataShopItem> DataShopItems();
  /// The offers, remove-ads, and two bundles and two coin products around the recommended product.
  std::vector<DataShopItem> ShrinkDataShopItems();
  /// The last item of `DataShopItems` whose store product has this id (or the earlier remove-ads product, when the
  /// store sells it); none while the store does not sell it, and for a product that the lists do not hold.
  std::optional<DataShopItem> GetDataShopItemByProductID(const QString& productId);
  /// The store's product of that id, with its price; none until the store is ready, or when it does not sell it.
  [[nodiscard]] Product StoreProduct(const QString& productId) const;
  /// The product of the last purchase, or the first coin product.
  QString GetXProductId() const;

  /// `callback` gets the bought product, or none when the purchase failed. One purchase waits at a time.
  void BuyProduct(const QString& productId, BuyCallback callback);
  void RestorePurchases();

  // Markers that the pages and the level start set for the analytics.
  PlayScene CurrentScene = PlayScene::MainLevel;
  ShopEntry BuyFrom = ShopEntry::ByPlayer;
  BuyAddress buyAddress = BuyAddress::BuyCoin;
  /// The coin shop shows the compact selection.
  bool IsShrink = true;

 private:
  void BuildCatalogue(const std::vector<InAppStore::Product>* online);
  void LoadDBData();
  void ShowGiftHandler(const QString& giftId);
  Task ExpiryCheck();
  void CheckExpiry();

  void OnStoreReady(const std::vector<InAppStore::Product>& products);
  void OnStoreFailed(InAppStore::InitFailure reason);
  void OnPurchased(const InAppStore::Product& product);
  void OnPurchaseFailed(const InAppStore::Product& product, InAppStore::PurchaseFailure reason);
  /// Calls and clears the waiting callback when it waits for this product.
  bool Answer(const QString& productId, const Product& bought);
  void DeleteAD();

  std::vector<ShopGiftData> giftDatas_;
  std::vector<DataShopItem> permanentDatas_;
  std::vector<DataShopItem> commonDatas_;
  std::vector<DataShopItem> normalDatas_;
  std::vector<DataShopItem> allTimelimitDatas_;
  std::vector<DataShopItem> allLoopPackDatas_;
  std::vector<InAppStore::Product> storeProducts_;
  bool storeReady_ = false;
  BuyCallback mBuyProductCallback;
  QString waitingProductId_;
  int updateCount_ = 60;
};

}  // namespace zg
