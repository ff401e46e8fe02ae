#pragma once

#include <QString>
#include <QStringList>

#include "game/data/sql/sqlite3_operate.h"

namespace zg {

/// Opens the databases in the player's folder.
class SQLite3Factory {
 public:
  /// Copies the shipped file out first if there is no copy or, with `needCheck`, if the copy is not the one that the
  /// manifest lists.
  static SQLite3Operate OpenToRead(const QString& dbName, bool needCheck);

  /// Creates the file if need be. A write is safe from a kill once it returns, and does not wait for the disk.
  static SQLite3Operate OpenToWrite(const QString& dbName);

  static QString PathOf(const QString& dbName);

  /// The shipped databases that could not be copied to the player's folder and have no copy there: the game cannot
  /// start without them.
  [[nodiscard]] static QStringList Uncopied();
  static void ForgetUncopied();
  [[nodiscard]] static qint64 ShippedBytes(const QStringList& dbNames);
};

}  // namespace zg
