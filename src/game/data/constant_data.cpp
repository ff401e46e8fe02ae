/*
 * Copies two configuration tables into maps, so that lookups by id need no query. The maps are
 * filled on construction, and again on E_LOADED_ONLINE_DB, which DataManager triggers once the
 * downloaded database is in place.
 */
#include "game/data/constant_data.h"

#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"

namespace zg {

ConstantData::ConstantData() {
  RefreshConstantConfigs();
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &ConstantData::RefreshConstantConfigs);
}

QString ConstantData::GetConstantData(ConstantID id) const {
  const auto found = constants_.find(id);
  return found == constants_.end() ? QString() : found->second;
}

int ConstantData::GetConstantDataInt(ConstantID id) const {
  const QString text = GetConstantData(id);
  // An id without a row gives -1 too, because its text is just as empty.
  return text.isEmpty() ? -1 : CommonMethod::TryParseInt(text);
}

int ConstantData::GetFunctionUnlockLevel(E_FunctionConfig id) const {
  const auto found = unlockLevels_.find(id);
  return found == unlockLevels_.end() ? 0 : found->second;
}

void ConstantData::RefreshConstantConfigs() {
  DataManager& data = DataManager::Instance();
  constants_.clear();
  for (const auto& row : data.SelectConfigArrayT<ConstantConfig>({{"Id", ">", 0}})) {
    // If an id occurs twice, the first row stays.
    constants_.try_emplace(static_cast<ConstantID>(row.Id), row.Value);
  }
  unlockLevels_.clear();
  for (const auto& row : data.SelectConfigArrayT<FunctionConfig>({{"ID", ">", 0}})) {
    unlockLevels_.try_emplace(static_cast<E_FunctionConfig>(row.ID), row.Level);
  }
}

}  // namespace zg
