#pragma once

#include "game/board/level_data/map_data.h"
#include "game/data/config_loader.h"
#include "game/data/downloads.h"

namespace zg {

/// Finds a level's recipe: in the downloaded pack (which the data layer fetches), or else in the shipped blocks of 100
/// levels.
///
/// Both are JSON objects from level numbers to recipes. A pack is named by the number of the one level that it holds.
class LevelMapLoadUtility {
 public:
  static constexpr auto DOWNLOAD_TO_PATH = "levelmap/";

  static MapData LoadLevelMapData(const LevelConfig& row);
  /// The lookup of the days of one shipped file per level, after the downloaded pack. Unused.
  static MapData LoadLevelMapDataOld(const LevelConfig& row);
  /// Asks for a newer pack, and unpacks it when it comes.
  static void DownloadLevelMap() { DownloadLevelMaps(); }
};

/// Opens the level database: the last sound download, or else the shipped file.
class LevelConfigLoadUtility {
 public:
  static constexpr auto LOCAL_RESOURCE_PATH = "LevelConfig.db";
  static constexpr auto DOWNLOAD_TO_PATH = "levelfile/";

  static SQLite3Operate LoadLocalLevelConfig() { return Loader().LoadLocal(); }
  /// `onLoaded` runs only after a download that brought a sound new copy.
  static void DownloadLevelConfig(Owner owner, std::function<void(SQLite3Operate)> onLoaded) {
    Loader().Download(std::move(owner), std::move(onLoaded));
  }

 private:
  static ConfigLoader Loader() { return {ConfigCatalogue::Levels(), ResourceID::LevelConfig, DOWNLOAD_TO_PATH}; }
};

}  // namespace zg
