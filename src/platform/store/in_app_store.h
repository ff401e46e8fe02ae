#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "engine/base/lifetime.h"

namespace zg {

/// The platform's in-app store. Every report reaches the listener on the main thread, while its owner lives.
class InAppStore {
 public:
  enum class ProductKind { Consumable, NonConsumable };

  /// A product as the store sells it.
  struct Product {
    QString id;
    double localizedPrice = 0;  ///< In the player's currency.
    QString isoCurrencyCode;    ///< ISO 4217, such as "EUR".
    ProductKind kind = ProductKind::Consumable;
  };

  /// What the game asks the store to sell. The price is the one listed for the store; the store sets its own.
  struct ProductDefinition {
    QString id;
    ProductKind kind = ProductKind::Consumable;
    double listedUsdPrice = 0;
  };

  /// Why the store could not start.
  enum class InitFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2, Other = 3 };

  /// Why a purchase did not go through.
  enum class PurchaseFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
  };

  struct Listener {
    Owner owner;
    std::function<void(const std::vector<Product>& products)> onInitialized;
    std::function<void(InitFailure reason)> onInitializeFailed;
    std::function<void(const Product& product)> onPurchased;
    std::function<void(const Product& product, PurchaseFailure reason)> onPurchaseFailed;
  };

  virtual ~InAppStore() = default;

  /// Starts the store with these products. It answers once, later, with `onInitialized` or `onInitializeFailed`.
  virtual void Initialize(std::vector<ProductDefinition> products, Listener listener) = 0;
  /// Answered with `onPurchased` or `onPurchaseFailed`. Only after `onInitialized`.
  virtual void Purchase(const QString& productId) = 0;
  /// Whether this platform restores earlier purchases on request.
  virtual bool CanRestore() = 0;
  /// Reports each owned non-consumable as a purchase, then calls `done`.
  virtual void RestorePurchases(std::function<void(bool succeeded)> done) = 0;
};

}  // namespace zg
