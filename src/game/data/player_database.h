#pragma once

#include "game/data/sql/sqlite3_operate.h"

namespace zg {

/// The player's database, with every table in its current layout.
struct PlayerDatabase {
  static constexpr auto kFileName = "Dynamic.db";
  /// The key of the time of the first run, in the key-value store.
  static constexpr auto kInstallTimeKey = "InstallApkTime";
  /// The key of the flag that the level tutorials are still due, in the key-value store; a new player has it set.
  static constexpr auto kGuideLevelsActiveKey = "GuideLevelsActive";
  static constexpr int kStartCoins = 200;
  static constexpr int kFirstExtraRewardId = 1;

  /// Closed when the file can be neither used nor replaced safely. The file is then left as it is.
  SQLite3Operate connection;
  /// No player's record was there, nor could one be saved from a damaged file.
  bool firstRun = false;
  /// The file was made in this start, for a first run or in place of a damaged one: the progress it holds is not
  /// the one that any cloud copy was made from.
  bool madeAnew = false;

  /// Creates the database or migrates it, wholly or not at all. A damaged, empty or unopenable file is set aside
  /// under another name, and every table of it that still reads whole is carried into the new one.
  /// `config` is the main configuration.
  static PlayerDatabase Open(SQLite3Operate& config);
};

}  // namespace zg
