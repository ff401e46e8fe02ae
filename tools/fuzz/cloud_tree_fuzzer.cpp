// The player's tree in the cloud database: stored by the backend leaf by leaf, and read back by the game.
#include <QTemporaryDir>

#include "backend/refusal.h"
#include "backend/state/cloud_tree.h"
#include "engine/base/json.h"
#include "fuzz/fuzz_input.h"
#include "game/online/cloud/sync_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  const QStringList parts = input.Parts(2);
  const auto json = zg::ParseJson(parts[1]);
  if (!json) return 0;

  (void)zg::UserBase::FromJson(*json);
  (void)zg::PreCheckSyncData::FromJson(*json);
  (void)zg::UserTypeData::FromJson(*json);
  (void)zg::DailyRewardSyncData::FromJson(*json);
  (void)zg::ParseModuleVer(parts[0]);

  static const QTemporaryDir folder;
  static zg::backend::Database database(folder.path().toStdString());
  const zg::backend::CloudTree tree(database);
  const std::string path = "Product/Users/fuzz/" + parts[0].toStdString();
  try {
    database.Transaction([&] {
      tree.Set(path, *json);
      (void)tree.Get(path);
      (void)tree.Get("Product/Users/fuzz");
    });
  } catch (const zg::backend::Refusal&) {
    return 0;  // a path that the tree refuses is the client's fault, and answered as such
  }
  return 0;
}
