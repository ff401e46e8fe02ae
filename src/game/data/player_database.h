#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "game/data/sql/sqlite3_operate.h"

namespace zg {

/// The player's database file as it was found: opened, or set aside first when it was damaged.
struct PlayerDatabaseFile {
  /// Closed when the file can be neither used nor replaced safely. The file is then left as it is.
  SQLite3Operate connection;
  /// None when the database could not be asked.
  std::optional<QStringList> tables;
  /// Where a damaged file was set aside; empty when none was.
  QString aside;

  /// The file holds no player's record, and is made for a first run.
  [[nodiscard]] bool IsNew() const;
};

/// The player's database, with every table in its current layout.
struct PlayerDatabase {
  static constexpr auto kFileName = "Dynamic.db";
  /// The key of the time of the first run, in the key-value store.
  static constexpr auto kInstallTimeKey = "InstallApkTime";
  /// The key of the flag that the level tutorials are still due, in the key-value store; a new player has it set.
  static constexpr auto kGuideLevelsActiveKey = "GuideLevelsActive";
  static constexpr int kStartCoins = 200;
  static constexpr int kFirstExtraRewardId = 1;

  SQLite3Operate connection;
  /// No player's record was there, nor could one be saved from a damaged file.
  bool firstRun = false;
  /// The file was made in this start, for a first run or in place of a damaged one: the progress it holds is not
  /// the one that any cloud copy was made from.
  bool madeAnew = false;

  /// Opens the file. A damaged, empty or unopenable one is set aside under another name first.
  static PlayerDatabaseFile OpenFile();

  /// A first run: every table with its first rows, wholly or not at all, so that a kill halfway leaves a file that
  /// the next start takes for a first run again. `config` is the main configuration.
  static bool CreateNewPlayer(SQLite3Operate& database, SQLite3Operate& config);

  /// The column that the player's record gained.
  static void AddPlayerColumns(SQLite3Operate& database);

  /// Creates the features' tables that are missing and adds the columns that they gained. Each step stands alone:
  /// one that fails is logged and leaves the others, and every row, as they are. False when a step failed.
  static bool CheckUpdateUser(SQLite3Operate& database, SQLite3Operate& config);

  /// Carries each table of a set-aside file that still reads whole into the new database, in place of its first
  /// rows. True when the player's record was among them.
  static bool Salvage(const QString& aside);

  /// All of the above in a start's order, for a database that nothing has loaded yet.
  static PlayerDatabase Open(SQLite3Operate& config);
};

}  // namespace zg
