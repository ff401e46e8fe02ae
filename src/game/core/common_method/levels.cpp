/*
 * Sorts level ids into kinds by range and by the player's progress, and looks up the level number
 * behind an id. The IsPlay methods apply the id tests to PlayLevel, and GetCurrentPlayLevelMode
 * combines them into one mode. Player state is read afresh on each call, so answers change as the
 * record does.
 */
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config/level_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {

bool CommonMethod::IsEndlessLevel(int id) { return id >= ConfigData::ENDLESS_LEVEL_START_ID; }

bool CommonMethod::IsDailyLevel(int id) { return id >= ConfigData::DAILY_GAME_START_ID && !IsEndlessLevel(id); }

bool CommonMethod::IsNewMainLevel(int id) {
  return !AllCommonLevelFinish() && id == DataManager::Player().CurrentLevel;
}

bool CommonMethod::AllCommonLevelFinish() { return DataManager::Player().AllCommonLevelFinish; }

bool CommonMethod::IsPlayNewMainLevel() { return IsNewMainLevel(DataManager::Player().PlayLevel); }

bool CommonMethod::IsPlayEndlessLevel() { return IsEndlessLevel(DataManager::Player().PlayLevel); }

bool CommonMethod::IsPlayDailyLevel() { return IsDailyLevel(DataManager::Player().PlayLevel); }

LevelMode CommonMethod::GetCurrentPlayLevelMode() {
  // Tested first, so the current unfinished level is Main whatever range its id lies in; what no
  // test claims is MainOld.
  if (IsPlayNewMainLevel()) return LevelMode::Main;
  if (IsPlayEndlessLevel()) return LevelMode::Master;
  return IsPlayDailyLevel() ? LevelMode::Daily : LevelMode::MainOld;
}

int CommonMethod::GetLevelNumberByID(int id) {
  if (const auto level = DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(id)) return level->LevelId;
  // An id without a row is logged and reported as 1, which callers cannot tell from a real 1.
  Log::Error(Format("DataManager.Instance..LevelCfgSQL.SelectTbyId<LevelConfig> return null, ID: {0}", id));
  return 1;
}

int CommonMethod::GetLatestLevelNumber() { return GetLevelNumberByID(DataManager::Player().CurrentLevel); }

int CommonMethod::GetCurrentLevelNumber() { return GetLevelNumberByID(DataManager::Player().PlayLevel); }

}  // namespace zg
