#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/general_tables.h"
#include "game/data/config_pool.h"
#include "game/data/records/player_prefs_data.h"
#include "game/data/sql/sqlite3_operate.h"

namespace zg {

class PlayerData;
struct ConfigLoader;
struct PlayerDatabaseFile;
struct DiscountLocalData;
struct PlayerPropTaskData;
struct PropLocalData;
struct UserPayData;

/// The one owner of the databases: configuration queries, the player's record and the key-value store.
class DataManager : public Singleton<DataManager> {
 public:
  /// Opens the databases, creates or migrates the player's, loads the player and asks for newer configuration.
  void Init();
  /// Closes the player's database and then the main configuration, when the player's is open. The player's record
  /// stays readable. The other connections close with this object.
  void CloseDb();

  /// Writes the player's record, the props, the discounts, the purchases and the prop task.
  void UpdatePlayerData();
  void UpdatePropData(const std::map<int, PropLocalData>& props);
  void UpdateDynamicData(const std::map<int, DiscountLocalData>& discounts);
  void UpdateUserPayData(const std::map<int, UserPayData>& pays);
  void UpdatePlayerPropTaskData(const PlayerPropTaskData& task);

  /// Throws std::logic_error before `Init`.
  static PlayerData& Player();
  static bool HasPlayer();

  /// A download may replace what a configuration connection reads, but the references stay valid.
  SQLite3Operate& ConfigSQLite3Operate() { return config_; }
  SQLite3Operate& ADSQLite3Operate() { return ads_; }
  SQLite3Operate& LevelCfgSQL() { return levels_; }
  SQLite3Operate& EndlessLevelSQL() { return endlessLevels_; }
  SQLite3Operate& LexiconSQLite3Operate() { return lexicon_; }
  /// The player's database. Its tables are listed in player_database.cpp.
  SQLite3Operate& LocalSQLite3Operate() { return local_; }
  /// The player's database was made in this start, for a first run or in place of a damaged file, so the cloud copy
  /// must not be taken for an older state of it.
  [[nodiscard]] bool PlayerDatabaseMadeAnew() const { return playerDatabaseMadeAnew_; }

  // Queries of the main configuration.

  template <class Row>
  std::optional<Row> SelectConfigById(int id, bool storeToPool = true) {
    // The cache holds one row for an id, of whichever table was read first; a row of another table under that id
    // is read from the database each time.
    if (!storeToPool) return config_.SelectTbyId<Row>(id);
    if (const Row* cached = configPool_.SelectConfigById<Row>(id)) return *cached;
    std::optional<Row> row = config_.SelectTbyId<Row>(id);
    configPool_.InsertConfig(id, row ? &*row : nullptr);
    return row;
  }
  template <class Row>
  std::optional<Row> SelectConfigById(const QString& id) {
    return config_.SelectTbyId<Row>(id);
  }
  /// In table order: `SelectConfigArrayT<WheelConfig>({{"Id", ">", 0}})`.
  template <class Row>
  std::vector<Row> SelectConfigArrayT(const Conditions& conditions = {}) {
    return config_.SelectArrayT<Row>(conditions);
  }
  /// With connectors: ({"Id", "Type"}, {">", "="}, {0, 2}, {"AND"}).
  template <class Row>
  std::vector<Row> SelectConfigArrayT(const QStringList& names, const QStringList& operators,
                                      const QVariantList& values, const QStringList& connectors) {
    return config_.SelectArrayT<Row>(names, operators, values, connectors);
  }
  /// The text of a ThemeTextColorConfig row, or the empty text.
  QString SelectDescribeById(int id);
  /// Empties the row cache.
  void ClearPool() { configPool_.ClearPool(); }
  /// Null for an id without a row. These rows are read once, by `Init`, and last until the reload.
  [[nodiscard]] const ItemConfig* GetItemConfig(int id) const;
  [[nodiscard]] const ChestConfig* GetChestConfig(int id) const;

  // The key-value store in the player's database. A key holds a number or a text, and is written at once.

  void SetInt(const QString& key, int value);
  void SetBool(const QString& key, bool value);
  void SetString(const QString& key, const QString& value);
  /// Adds `amount` to the number under the key.
  void AddInt(const QString& key, int amount);
  int GetInt(const QString& key, int defaultValue = 0);
  bool GetBool(const QString& key, bool defaultValue = false);
  QString GetString(const QString& key, const QString& defaultValue = {});

 private:
  /// Opens `connection`, and replaces it when a newer copy arrives.
  void LoadConfiguration(const ConfigLoader& loader, SQLite3Operate& connection, std::function<void()> onReplaced = {});
  /// Asks for a newer copy, which replaces `connection` when it comes.
  void Replace(const ConfigLoader& loader, SQLite3Operate& connection, std::function<void()> onReplaced = {});
  void UpdateLevelConfig();
  void UpdateEndlessLevelConfig();
  /// The first run, or the migration of an existing player's database, and the player's record.
  void LoadPlayer(PlayerDatabaseFile& file);
  void OnGetServerTimeSuccess();
  void Store(const PlayerPrefsData& row);
  std::optional<PlayerPrefsData> Stored(const QString& key);

  SQLite3Operate config_;
  SQLite3Operate ads_;
  SQLite3Operate levels_;
  SQLite3Operate endlessLevels_;
  SQLite3Operate lexicon_;
  SQLite3Operate local_;
  bool playerDatabaseMadeAnew_ = false;
  std::shared_ptr<PlayerData> player_;
  std::map<int, ChestConfig> chestConfigs_;
  std::map<int, ItemConfig> itemConfigs_;
  /// Values of the key-value store that could not be written (the disk is full, mostly). They read back from here,
  /// so that what the game has decided holds for this run, and go to the database with the next write that succeeds.
  std::map<QString, PlayerPrefsData> unwritten_;
  ConfigPool configPool_;
};

}  // namespace zg
