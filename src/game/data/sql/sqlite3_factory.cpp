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

/// A manifest that cannot be read makes every checked copy unusable.
QString GetMD5byName(const QString& dbName) {
  const auto manifest = SQLite3Version::Load();
  return manifest ? manifest->GetMD5byName(dbName) : QString();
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

std::optional<SQLite3Version> SQLite3Version::Load() {
  const QString path = ShippedPath(ConfigCatalogue::kManifestName);
  if (!QFile::exists(path)) return std::nullopt;
  SQLite3Version manifest;
  for (const QString& line : FileUtils::LoadTextFileByPath(path).split('\n')) {
    if (line.contains("  ")) manifest.AddDBMD5(line.section("  ", 1), line.section("  ", 0, 0));
  }
  return manifest;
}

QString SQLite3Version::GetMD5byName(const QString& dbName) const {
  const auto found = DBMd5Dic.find(dbName);
  return found == DBMd5Dic.end() ? QString() : found->second;
}

void SQLite3Version::AddDBMD5(const QString& dbName, const QString& md5) { DBMd5Dic.insert_or_assign(dbName, md5); }

SQLite3Operate SQLite3Factory::OpenToRead(const QString& path) { return {path, SQLite3OpenFlags::ReadOnly}; }

SQLite3Operate SQLite3Factory::OpenToRead(const QString& dbName, bool needCheck) {
  QDir().mkpath(Environment::DataDir());
  const QString path = PathOf(dbName);
  if (!QFile::exists(path) || (needCheck && MD5Utility::GetFileMD5(path) != GetMD5byName(dbName))) CopyOut(dbName);
  return {path, SQLite3OpenFlags::ReadOnly};
}

SQLite3Operate SQLite3Factory::OpenToWrite(const QString& dbName) {
  QDir().mkpath(Environment::DataDir());
  return OpenToWriteSpecialFile(PathOf(dbName));
}

// A write-ahead log keeps a write that a kill interrupts from spoiling the file, and lets a write return without
// waiting for the disk; the file is then safe from a kill, though not from a power cut, once the write returns.
SQLite3Operate SQLite3Factory::OpenToWriteSpecialFile(const QString& path) {
  SQLite3Operate database(path, SQLite3OpenFlags::ReadWrite | SQLite3OpenFlags::Create);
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
