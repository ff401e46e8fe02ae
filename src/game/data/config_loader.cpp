/*
 * Opens configuration databases, preferring a downloaded copy that passes its checks to the
 * shipped one. LoadLocal follows the file name that Downloads records for a resource, while
 * Download asks for a newer file, checks it the same way and either hands it on or puts the old
 * name back. The per-database loaders only supply the catalogue entry, resource and folder. Level
 * maps and the lexicon take their own, simpler paths at the end.
 */
#include "game/data/config_loader.h"

#include <QFile>
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/environment.h"
#include "game/core/event_dispatcher.h"
#include "game/core/files/zip_util.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/downloads.h"
#include "game/data/sql/sqlite3_factory.h"

namespace zg {
namespace {

// A failed listing of the tables counts as missing tables. Extra tables do no harm, since only the
// names in the catalogue entry are looked up.
bool HasTables(SQLite3Operate& connection, const ConfigDatabase& database) {
  const auto names = connection.TableNames();
  return names &&
         std::ranges::all_of(database.tables, [&](const RowLayout* row) { return names->contains(row->table); });
}

std::optional<SQLite3Operate> OpenDownload(const QString& path, const ConfigDatabase& database) {
  if (!QFile::exists(path)) {
    Log::Error("文件路径不存在" + path);
    return std::nullopt;
  }
  SQLite3Operate connection(path, SQLite3OpenFlags::ReadOnly);
  if (HasTables(connection, database) && !connection.IsDamaged()) return connection;
  Log::Error(Format("{0} cannot stand in for {1}.", path, database.fileName));
  return std::nullopt;
}

}  // namespace

SQLite3Operate ConfigLoader::LoadLocal() const {
  // An empty name means that no download is on record. A download that fails its checks falls
  // through to the shipped file as well.
  if (const QString name = Downloads::LocalName(resource); !name.isEmpty()) {
    if (auto download = OpenDownload(SQLite3Factory::PathOf(downloadFolder + name), database))
      return std::move(*download);
  }
  return SQLite3Factory::OpenToRead(database.fileName, true);
}

void ConfigLoader::Download(Owner owner, std::function<void(SQLite3Operate)> onLoaded) const {
  // Read before the request, because the rejection branch needs the name that was in use until
  // then. If it was empty, restoring it leads LoadLocal back to the shipped file.
  const QString workingName = Downloads::LocalName(resource);
  // The loader is captured by value: the callers below invoke Download on a temporary, which is
  // gone once a later callback runs.
  const auto onStored = [loader = *this, workingName, onLoaded = std::move(onLoaded)](const QString& path) {
    if (auto download = OpenDownload(path, loader.database)) {
      onLoaded(std::move(*download));
    } else {
      Downloads::SetLocalName(loader.resource, workingName);  // The next start uses the working copy too.
    }
  };
  Downloads::Request(resource, downloadFolder, WhileAlive(std::move(owner), onStored));
}

ConfigLoader StaticDBLoadUtility::Loader() { return {ConfigCatalogue::Static(), ResourceID::StaticDB, {}}; }

SQLite3Operate StaticDBLoadUtility::LoadLocalStaticDB() { return Loader().LoadLocal(); }

void StaticDBLoadUtility::DownloadStaticDB(Owner owner, std::function<void(SQLite3Operate)> onSuccess) {
  // The callback is passed on unwrapped and called without a test, so it must not be empty here.
  Loader().Download(std::move(owner), std::move(onSuccess));
}

ConfigLoader ADConfigLoadUtility::Loader() {
  return {ConfigCatalogue::Ads(), ResourceID::ADConfig, ConfigData::ADBFileDicName};
}

SQLite3Operate ADConfigLoadUtility::LoadLocalADConfig() { return Loader().LoadLocal(); }

void ADConfigLoadUtility::DownloadADConfig(Owner owner, std::function<void(SQLite3Operate)> onSuccess) {
  Loader().Download(std::move(owner), [onSuccess = std::move(onSuccess)](SQLite3Operate newer) {
    // The callback comes before the event, so listeners run after the new copy was handed over. A
    // rejected copy reaches neither.
    if (onSuccess) onSuccess(std::move(newer));
    EventDispatcher::TriggerEvent(EventKey::E_ADConfigChange);
  });
}

ConfigLoader BusinessConfigLoadUtility::Loader() {
  return {ConfigCatalogue::Business(), ResourceID::IAPConfig, ConfigData::BusinessDBFileDicName};
}

SQLite3Operate BusinessConfigLoadUtility::LoadLocalBusinessConfig() { return Loader().LoadLocal(); }

void BusinessConfigLoadUtility::DownloadBusinessConfig(Owner owner, std::function<void(SQLite3Operate)> onSuccess) {
  Loader().Download(std::move(owner), [onSuccess = std::move(onSuccess)](SQLite3Operate newer) {
    if (onSuccess) onSuccess(std::move(newer));
    EventDispatcher::TriggerEvent(EventKey::E_HotUpdateIapCfg);
  });
}

QString LevelMapFolder() { return Environment::DataDir() + '/' + ConfigData::LevelMapDirName; }

void DownloadLevelMaps() {
  Downloads::Request(ResourceID::LevelMap, ConfigData::LevelMapDirName,
                     [](const QString& archive) { ZipUtil::Unzip(archive, LevelMapFolder()); });
}

SQLite3Operate LoadLexicon() {
  const ConfigDatabase words = ConfigCatalogue::Words();
  SQLite3Operate lexicon = SQLite3Factory::OpenToRead(words.fileName, false);
  if (HasTables(lexicon, words)) return lexicon;
  // Deleting the incomplete file keeps the second open from finding the same copy again. This is
  // tried once.
  QFile::remove(SQLite3Factory::PathOf(words.fileName));
  return SQLite3Factory::OpenToRead(words.fileName, false);
}

}  // namespace zg
