/*
 * Finds the recipe text for a row's `LevelId` and hands both to `MapData`. The downloaded pack is
 * tried before the shipped files. A missing file, unreadable JSON and an absent level all come out
 * as an empty text, on which `MapData` generates a grid instead of replaying one.
 */
#include "game/board/level_data/level_map_load_utility.h"

#include <QFile>

#include "engine/base/environment.h"
#include "engine/base/json.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/config_loader.h"
#include "game/data/downloads.h"

namespace zg {
namespace {

constexpr auto LOCAL_RESOURCE_PATH = "LevelMapData_German/";
constexpr auto LOCAL_RESOURCE_PATH_ENDLESS = "LevelMapData_Endless/";
constexpr auto LEVELDATADIRECTORY = "LevelDataMerge/";
constexpr auto RESOURCE_ID = ResourceID::LevelMap;
constexpr int kLevelsPerBlock = 100;

/// Empty when there is no such file, or no such level in it.
QString ReadRecipe(const QString& path, int levelNumber) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto block = ParseJson(QString::fromUtf8(file.readAll()));
  if (block && block->is_object()) return JsonText(*block, QByteArray::number(levelNumber).constData());
  return {};
}

QString FindDownloadedRecipe(const LevelConfig& row) {
  if (Downloads::LocalName(RESOURCE_ID).isEmpty()) return {};
  return ReadRecipe(LevelMapFolder() + QString::number(row.LevelId), row.LevelId);
}

const char* BuiltInFolder(const LevelConfig& row) {
  return CommonMethod::IsEndlessLevel(row.Id) ? LOCAL_RESOURCE_PATH_ENDLESS : LOCAL_RESOURCE_PATH;
}

QString FindRecipe(const LevelConfig& row) {
  if (QString recipe = FindDownloadedRecipe(row); !recipe.isEmpty()) return recipe;
  const char* folder = BuiltInFolder(row);
  // Levels count from 1 but blocks from 0: levels 1 to 100 are in block 0, and level 101 opens
  // block 1.
  const int block = (row.LevelId - 1) / kLevelsPerBlock;
  // The folder names bring their own closing slashes. Endless level 205 is read from
  // LevelMapData_Endless/LevelDataMerge/2.json.
  return ReadRecipe(Format("{0}/{1}{2}{3}.json", Environment::ShareDir(), folder, LEVELDATADIRECTORY, block),
                    row.LevelId);
}

}  // namespace

MapData LevelMapLoadUtility::LoadLevelMapData(const LevelConfig& row) { return {row, FindRecipe(row)}; }

MapData LevelMapLoadUtility::LoadLevelMapDataOld(const LevelConfig& row) {
  QString recipe = FindDownloadedRecipe(row);
  if (recipe.isEmpty()) {
    QFile file(Format("{0}/{1}{2}", Environment::ShareDir(), BuiltInFolder(row), row.LevelId));
    // Here the whole file is one recipe. One without moves ends in "&", and a line end left after
    // it would be read as a malformed move.
    if (file.open(QIODevice::ReadOnly)) recipe = QString::fromUtf8(file.readAll()).trimmed();
  }
  return {row, recipe};
}

}  // namespace zg
