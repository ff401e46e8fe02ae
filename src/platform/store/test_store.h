#pragma once

#include <QString>
#include <map>
#include <optional>
#include <set>

#include "engine/scene/node.h"
#include "platform/store/in_app_store.h"

namespace zg {

/// Plays the store on the desktop. No money moves: a purchase shows a sheet marked as a test purchase, with pay and
/// cancel. It prices in euros at the listed figure, and remembers bought non-consumables in the data folder.
class TestStore final : public InAppStore, public Mortal {
 public:
  static constexpr auto kSheetTemplate = "UI/Shop/TestPurchaseSheet";
  static constexpr auto kFileName = "test_store.json";
  /// Above the pages, their pop-ups and the game's input lock, which a purchase under way may hold.
  static constexpr int kSheetOrder = 1200;

  TestStore();

  /// For tests. A start failure holds for the next `Initialize`, a purchase failure for every purchase until reset.
  void SetInitFailure(std::optional<InitFailure> failure) { initFailure_ = failure; }
  void SetPurchaseFailure(std::optional<PurchaseFailure> failure) { purchaseFailure_ = failure; }
  void SetCanRestore(bool canRestore) { canRestore_ = canRestore; }
  /// The sheet of the purchase under way, or none.
  [[nodiscard]] Node Sheet() const { return sheet_; }
  [[nodiscard]] bool Owns(const QString& productId) const { return owned_.contains(productId); }

  void Initialize(std::vector<ProductDefinition> products, Listener listener) override;
  void Purchase(const QString& productId) override;
  bool CanRestore() override { return canRestore_; }
  void RestorePurchases(std::function<void(bool succeeded)> done) override;

 private:
  void Answer(const QString& productId, std::optional<PurchaseFailure> failure);
  void Load();
  void Save() const;

  std::map<QString, Product> products_;
  std::set<QString> owned_;
  Listener listener_;
  Node sheet_;
  bool ready_ = false;
  bool canRestore_ = false;
  std::optional<InitFailure> initFailure_;
  std::optional<PurchaseFailure> purchaseFailure_;
};

}  // namespace zg
