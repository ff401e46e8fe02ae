#include "game/data/data_manager.h"

#include <stdexcept>

#include "engine/base/engine_log.h"
#include "game/core/local_language.h"
#include "game/data/config/theme_tables.h"

namespace zg {
namespace {

template <class Row>
const Row* FindRow(const std::map<int, Row>& rows, int id) {
  const auto found = rows.find(id);
  return found == rows.end() ? nullptr : &found->second;
}

}  // namespace

void DataManager::Init() {}  // PENDING(data)

void DataManager::CloseDb() {
  if (!local_.IsOpen() && !config_.IsOpen()) return;
  for (SQLite3Operate* database : {&local_, &config_, &ads_, &levels_, &endlessLevels_, &lexicon_}) database->CloseDb();
  EngineLog::Write(LogLevel::Info, "Data Manager Close  Db");
}

void DataManager::Dispose() {
  CloseDb();
  Singleton::Dispose();
}

PlayerData& DataManager::Player() {
  if (!HasPlayer()) throw std::logic_error("There is no player before DataManager::Init.");
  return *Instance().player_;
}

bool DataManager::HasPlayer() { return Existing() && Existing()->player_; }

QString DataManager::SelectDescribeById(int id) {
  const auto row = config_.SelectTbyId<ThemeTextColorConfig>(id);
  return row ? LocalLanguage::Item(row->Describeid) : QString();
}

const ItemConfig* DataManager::GetItemConfig(int id) const { return FindRow(itemConfigs_, id); }

const ChestConfig* DataManager::GetChestConfig(int id) const { return FindRow(chestConfigs_, id); }

// PENDING(data)
void DataManager::SetInt(const QString&, int) {}
void DataManager::SetBool(const QString&, bool) {}
void DataManager::SetString(const QString&, const QString&) {}
int DataManager::GetInt(const QString&, int defaultValue) { return defaultValue; }
bool DataManager::GetBool(const QString&, bool defaultValue) { return defaultValue; }
QString DataManager::GetString(const QString&, const QString& defaultValue) { return defaultValue; }

}  // namespace zg
