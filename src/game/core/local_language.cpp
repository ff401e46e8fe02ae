/*
 * Reads texts by id from two config tables and answers an empty string for a missing row; only
 * Item logs the miss, and only for an id above 0.
 */
#include "game/core/local_language.h"

#include "engine/base/engine_log.h"
#include "game/data/config/level_tables.h"
#include "game/data/data_manager.h"

namespace zg {

QString LocalLanguage::Item(int id) {
  if (const auto row = DataManager::Instance().SelectConfigById<LanguageConfig>(id)) return row->German;
  if (id > 0) EngineLog::Defect(Format("There is no text {0}.", id));  // The tables write 0 or -1 for "no text".
  return {};
}

QString LocalLanguage::GetLevelName(int levelId) {
  const auto row = DataManager::Instance().SelectConfigById<LevelNameConfig>(levelId);
  return row ? row->German : QString();
}

}  // namespace zg
