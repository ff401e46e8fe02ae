/*
 * Answers purchase and restore requests from a catalogue in memory and a JSON list of owned
 * product ids. The constructor loads that list; Initialize fills the catalogue and, a frame later,
 * sets the ready flag that Purchase and RestorePurchases check. Refusals found before a sheet
 * opens go through Later, while the sheet's buttons answer directly. Both paths end in Answer,
 * which closes any open sheet, records ownership and calls the listener.
 */
#include "platform/store/test_store.h"

#include <QDir>
#include <QFile>

#include "engine/base/atomic_file.h"
#include "engine/base/environment.h"
#include "engine/base/json.h"
#include "engine/base/task.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"

namespace zg {
namespace {

QString FilePath() { return QDir(Environment::DataDir()).filePath(TestStore::kFileName); }

// A store answers later, never inside the call that asked.
void Later(Owner owner, std::function<void()> action) {
  // The action goes in as a parameter because a coroutine keeps its parameters in its own frame. A
  // capture would live in this temporary lambda, which is gone before the next frame resumes the
  // coroutine.
  StartTask(std::move(owner), [](std::function<void()> run) -> Task {
    co_await NextFrame();
    run();
  }(std::move(action)));
}

}  // namespace

TestStore::TestStore() { Load(); }

void TestStore::Initialize(std::vector<ProductDefinition> products, Listener listener) {
  listener_ = std::move(listener);
  products_.clear();
  for (const ProductDefinition& definition : products) {
    products_[definition.id] = {definition.id, definition.listedUsdPrice, "EUR", definition.kind};
  }
  // The exchange runs now, not a frame later, so an injected failure is used up by this call and
  // the next Initialize starts without it.
  Later(this, [this, failure = std::exchange(initFailure_, std::nullopt)] {
    if (failure) {
      ready_ = false;
      if (listener_.onInitializeFailed && listener_.owner.IsAlive()) listener_.onInitializeFailed(*failure);
      return;
    }
    ready_ = true;
    std::vector<Product> known;
    known.reserve(products_.size());
    // The list follows the map, so it is sorted by id, and an id passed twice appears once with
    // its last definition.
    for (const auto& [id, product] : products_) known.push_back(product);
    if (listener_.onInitialized && listener_.owner.IsAlive()) listener_.onInitialized(known);
  });
}

void TestStore::Purchase(const QString& productId) {
  const auto product = products_.find(productId);
  if (!ready_ || product == products_.end()) {
    return Later(this, [this, productId] { Answer(productId, PurchaseFailure::ProductUnavailable); });
  }
  if (sheet_) return Later(this, [this, productId] { Answer(productId, PurchaseFailure::ExistingPurchasePending); });
  // Consumables pass this check and can be bought again and again.
  if (product->second.kind == ProductKind::NonConsumable && owned_.contains(productId)) {
    return Later(this, [this, productId] { Answer(productId, PurchaseFailure::DuplicateTransaction); });
  }

  sheet_ = Scene::Instantiate(kSheetTemplate, Scene::Root());
  if (!sheet_) return Later(this, [this, productId] { Answer(productId, PurchaseFailure::Unknown); });
  sheet_.SetSortingOverride(kSheetOrder);
  Label(sheet_.Require("Sheet/Product")).SetText(productId);
  Label(sheet_.Require("Sheet/Price")).SetText(QString::number(product->second.localizedPrice, 'f', 2) + " €");
  // The failure is read when the button is pressed, so one set while the sheet is already open
  // still counts.
  Button(sheet_.Require("Sheet/PayButton")).OnClick(this, [this, productId] { Answer(productId, purchaseFailure_); });
  Button(sheet_.Require("Sheet/CancelButton")).OnClick(this, [this, productId] {
    Answer(productId, PurchaseFailure::UserCancelled);
  });
}

void TestStore::Answer(const QString& productId, std::optional<PurchaseFailure> failure) {
  if (sheet_) std::exchange(sheet_, {}).Destroy();
  const auto known = products_.find(productId);
  // An id outside the catalogue still yields a product that carries the id, so the listener can
  // tell which request failed.
  const Product product = known != products_.end() ? known->second : Product{productId};
  if (!listener_.owner.IsAlive()) return;
  if (failure) {
    if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(product, *failure);
    return;
  }
  // Ownership is saved before the listener hears of it, so Owns already answers true inside the
  // callback.
  if (product.kind == ProductKind::NonConsumable) {
    owned_.insert(productId);
    Save();
  }
  if (listener_.onPurchased) listener_.onPurchased(product);
}

void TestStore::RestorePurchases(std::function<void(bool succeeded)> done) {
  Later(this, [this, done = std::move(done)] {
    if (!ready_) return done(false);
    for (const QString& id : owned_) {
      const auto product = products_.find(id);
      // Owned ids that the current catalogue lacks are passed over here but stay in the owned set.
      if (product != products_.end() && listener_.onPurchased && listener_.owner.IsAlive()) {
        listener_.onPurchased(product->second);
      }
    }
    done(true);
  });
}

void TestStore::Load() {
  QFile file(FilePath());
  if (!file.open(QIODevice::ReadOnly)) return;
  const std::optional<Json> stored = ParseJson(QString::fromUtf8(file.readAll()));
  // The order matters: the lookup by key needs an object that has the key. A file that fails any
  // of these checks leaves the owned set empty.
  if (!stored || !stored->is_object() || !stored->contains("owned") || !(*stored)["owned"].is_array()) return;
  for (const Json& id : (*stored)["owned"]) {
    if (id.is_string()) owned_.insert(QString::fromStdString(id.get<std::string>()));
  }
}

void TestStore::Save() const {
  Json owned = Json::array();
  for (const QString& id : owned_) owned.push_back(id.toStdString());
  AtomicFile::Write(FilePath(), DumpJson(Json{{"owned", owned}}).toUtf8());
}

}  // namespace zg
