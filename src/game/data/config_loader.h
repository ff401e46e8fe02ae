#pragma once

#include <QString>
#include <functional>

#include "engine/base/lifetime.h"
#include "game/data/config/config_catalogue.h"
#include "game/data/sql/sqlite3_operate.h"

namespace zg {

enum class ResourceID;

/// Finds the newest sound copy of one configuration database: the last download, or else the shipped file.
struct ConfigLoader {
  ConfigDatabase database;
  ResourceID resource;
  QString downloadFolder;

  [[nodiscard]] SQLite3Operate LoadLocal() const;

  /// Asks for a newer copy. `onLoaded` gets it only if it opens and has all of the database's tables.
  void Download(Owner owner, std::function<void(SQLite3Operate)> onLoaded) const;
};

/// The loaders of the main configuration, the advertising rules and the business configuration. `Download...` asks
/// for a newer copy; `onSuccess` gets it once it has come and opens whole. The advertising rules' loader then raises
/// E_ADConfigChange, the business configuration's E_HotUpdateIapCfg.
struct StaticDBLoadUtility {
  static ConfigLoader Loader();
  static SQLite3Operate LoadLocalStaticDB();
  static void DownloadStaticDB(Owner owner, std::function<void(SQLite3Operate)> onSuccess);
};
struct ADConfigLoadUtility {
  static ConfigLoader Loader();
  static SQLite3Operate LoadLocalADConfig();
  static void DownloadADConfig(Owner owner, std::function<void(SQLite3Operate)> onSuccess);
};
/// Nothing loads the business configuration, which is not shipped.
struct BusinessConfigLoadUtility {
  static ConfigLoader Loader();
  static SQLite3Operate LoadLocalBusinessConfig();
  static void DownloadBusinessConfig(Owner owner, std::function<void(SQLite3Operate)> onSuccess);
};

/// Where the downloaded packs of level recipes are unpacked, in the player's folder.
QString LevelMapFolder();
/// Asks for a newer pack of level recipes, and unpacks it when it comes.
void DownloadLevelMaps();

/// The word list, which is never downloaded and too large to compare with the manifest at every start.
SQLite3Operate LoadLexicon();

}  // namespace zg
