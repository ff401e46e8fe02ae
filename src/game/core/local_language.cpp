#include "game/core/local_language.h"

#include "game/data/config/level_tables.h"
#include "game/data/data_manager.h"

namespace zg {

QString LocalLanguage::Item(int id) {
  const auto row = DataManager::Instance().SelectConfigById<LanguageConfig>(id);
  return row ? row->German : QString();
}

QString LocalLanguage::GetLevelName(int levelId) {
  const auto row = DataManager::Instance().SelectConfigById<LevelNameConfig>(levelId);
  return row ? row->German : QString();
}

}  // namespace zg
