#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "game/data/sql/sqlite3_operate.h"

namespace zg {

/// The digests of the shipped databases, by file name, in the form of `MD5Utility::GetFileMD5`.
class SQLite3Version {
 public:
  /// The manifest shipped with the game; none when it cannot be read.
  static std::optional<SQLite3Version> Load();

  /// Empty for a name that the manifest does not list.
  [[nodiscard]] QString GetMD5byName(const QString& dbName) const;
  void AddDBMD5(const QString& dbName, const QString& md5);

  std::map<QString, QString> DBMd5Dic;
};

/// Opens the databases in the player's folder.
class SQLite3Factory {
 public:
  /// Copies the shipped file out first if there is no copy or, with `needCheck`, if the copy is not the one that the
  /// manifest lists.
  static SQLite3Operate OpenToRead(const QString& dbName, bool needCheck);
  /// A file anywhere, such as a download, as it is.
  static SQLite3Operate OpenToRead(const QString& path);

  /// Creates the file if need be. A write is safe from a kill once it returns, and does not wait for the disk.
  static SQLite3Operate OpenToWrite(const QString& dbName);
  /// The same for a file anywhere.
  static SQLite3Operate OpenToWriteSpecialFile(const QString& path);

  static QString PathOf(const QString& dbName);

  /// The shipped databases that could not be copied to the player's folder and have no copy there: the game cannot
  /// start without them.
  [[nodiscard]] static QStringList Uncopied();
  static void ForgetUncopied();
  [[nodiscard]] static qint64 ShippedBytes(const QStringList& dbNames);
};

}  // namespace zg
