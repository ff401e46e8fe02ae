#include "game/data/sql/sqlite3_factory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "engine/base/environment.h"
#include "game/core/files/file_utils.h"
#include "game/core/files/md5_utility.h"
#include "game/core/log.h"
#include "game/data/config/config_catalogue.h"
#include "game/data/storage_health.h"

namespace zg {
namespace {

QStringList uncopied;  // shipped databases that the player's folder had no room for

QString ShippedPath(const QString& name) { return Environment::ShareDir() + '/' + name; }

/// Empty when the manifest does not list the file.
QString GetMD5byName(const QString& dbName) {
  for (const QString& line : FileUtils::LoadTextFileByPath(ShippedPath(ConfigCatalogue::kManifestName)).split('\n')) {
    if (line.section("  ", 1) == dbName) return line.section("  ", 0, 0);
  }
  return {};
}

/// Not through FileUtils, which would hold the whole lexicon in memory and wait for the disk. A copy that a power cut
/// spoils is noticed at the next start. One that fails leaves nothing behind, and any copy before it in place.
void CopyOut(const QString& dbName) {
  namespace fs = std::filesystem;
  const std::string target = SQLite3Factory::PathOf(dbName).toStdString();
  const std::string aside = target + ".part";
  std::error_code error;
  fs::remove(aside, error);
  fs::copy_file(ShippedPath(dbName).toStdString(), aside, error);
  if (!error) fs::rename(aside, target, error);
  if (!error) {
    uncopied.removeAll(dbName);
    return;
  }
  std::error_code ignored;
  fs::remove(aside, ignored);
  Log::Error(Format("Cannot copy {0}: {1}", dbName, error.message().c_str()));
  StorageHealth::NoteFailedWrite();
  if (!QFile::exists(SQLite3Factory::PathOf(dbName)) && !uncopied.contains(dbName)) uncopied << dbName;
}

}  // namespace

SQLite3Operate SQLite3Factory::OpenToRead(const QString& dbName, bool needCheck) {
  QDir().mkpath(Environment::DataDir());
  const QString path = PathOf(dbName);
  if (!QFile::exists(path) || (needCheck && MD5Utility::GetFileMD5(path) != GetMD5byName(dbName))) CopyOut(dbName);
  return {path, SQLite3OpenFlags::ReadOnly};
}

SQLite3Operate SQLite3Factory::OpenToWrite(const QString& dbName) {
  QDir().mkpath(Environment::DataDir());
  SQLite3Operate database(PathOf(dbName), SQLite3OpenFlags::ReadWriteCreate);
  if (database.IsOpen() && database.SelectColumn("PRAGMA journal_mode = WAL"))
    database.Exec("PRAGMA synchronous = NORMAL");
  return database;
}

QStringList SQLite3Factory::Uncopied() { return uncopied; }
void SQLite3Factory::ForgetUncopied() { uncopied.clear(); }

qint64 SQLite3Factory::ShippedBytes(const QStringList& dbNames) {
  qint64 bytes = 0;
  for (const QString& name : dbNames) bytes += QFileInfo(ShippedPath(name)).size();
  return bytes;
}

QString SQLite3Factory::PathOf(const QString& dbName) { return Environment::DataDir() + '/' + dbName; }

}  // namespace zg
