/*
 * Opens the configuration databases and the player's database, loads the player, and then serves
 * queries and writes. The main, level, endless level and ad configurations start from a local
 * copy, and a finished download moves a newer connection into the same member. Key-value writes go
 * through Store, which keeps refused values in unwritten_, and reads go through Stored, which
 * looks there first. Init has to run before the player is used.
 */
#include "game/data/data_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/base/engine_log.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"
#include "game/data/config/theme_tables.h"
#include "game/data/config_data.h"
#include "game/data/config_loader.h"
#include "game/data/downloads.h"
#include "game/data/player/player_data.h"
#include "game/data/player_database.h"
#include "game/data/records/discount_local_data.h"
#include "game/data/records/player_prefs_data.h"
#include "game/data/records/player_prop_task_data.h"
#include "game/data/records/user_pay_data.h"
#include "game/data/storage_health.h"

namespace zg {
namespace {

// The result points into the map, so it is good only as long as the map keeps that row.
template <class Row>
const Row* FindRow(const std::map<int, Row>& rows, int id) {
  const auto found = rows.find(id);
  return found == rows.end() ? nullptr : &found->second;
}

}  // namespace

void DataManager::Init() {
  config_ = StaticDBLoadUtility::LoadLocalStaticDB();
  // The pool is emptied because its rows came from the old database. The event goes last, since
  // its listeners query config_ and must find the new one there.
  StaticDBLoadUtility::DownloadStaticDB(this, [this](SQLite3Operate newer) {
    configPool_.ClearPool();
    config_ = std::move(newer);  // closes the one it replaces
    EventDispatcher::TriggerEvent(EventKey::E_LOADED_ONLINE_DB);
  });
  StorageHealth::Reset();
  PlayerDatabaseFile playerFile = PlayerDatabase::OpenFile();
  local_ = std::move(playerFile.connection);
  lexicon_ = LoadLexicon();
  UpdateLevelConfig();
  UpdateEndlessLevelConfig();
  ads_ = ADConfigLoadUtility::LoadLocalADConfig();
  ADConfigLoadUtility::DownloadADConfig(this, [this](SQLite3Operate newer) { ads_ = std::move(newer); });
  // Needs config_ and levels_ to be loaded: a new player is created with config_, and
  // InitPlayerData may ask levels_ whether another level follows the current one.
  LoadPlayer(playerFile);
  // Drops whatever rows were cached while the player was being loaded.
  configPool_.ClearPool();
  chestConfigs_ = config_.SelectDictT<ChestConfig>();
  itemConfigs_ = config_.SelectDictT<ItemConfig>();
}

void DataManager::UpdateLevelConfig() {
  const ConfigLoader loader{ConfigCatalogue::Levels(), ResourceID::LevelConfig, ConfigData::LevelFileDirName};
  levels_ = loader.LoadLocal();
  DownloadLevelMaps();
  Replace(loader, levels_);
}

void DataManager::UpdateEndlessLevelConfig() {
  LoadConfiguration({ConfigCatalogue::EndlessLevels(), ResourceID::EndlessLevelConfig, ConfigData::LevelFileDirName},
                    endlessLevels_);
}

void DataManager::LoadConfiguration(const ConfigLoader& loader, SQLite3Operate& connection,
                                    std::function<void()> onReplaced) {
  connection = loader.LoadLocal();
  Replace(loader, connection, std::move(onReplaced));
}

void DataManager::Replace(const ConfigLoader& loader, SQLite3Operate& connection, std::function<void()> onReplaced) {
  // The callback keeps a reference to the connection until the download ends, so callers must pass
  // a member of this object and not a local variable.
  loader.Download(this, [&connection, onReplaced = std::move(onReplaced)](SQLite3Operate newer) {
    connection = std::move(newer);
    if (onReplaced) onReplaced();
  });
}

void DataManager::LoadPlayer(PlayerDatabaseFile& file) {
  const bool newFile = file.IsNew();
  // Differs from newFile in one case: a damaged file was set aside and its contents could be
  // salvaged. The file is then new, but the player is not, so the install time is not recorded
  // again.
  bool firstRun = newFile;
  if (newFile) {
    PlayerDatabase::CreateNewPlayer(local_, config_);
    if (!file.aside.isEmpty()) firstRun = !PlayerDatabase::Salvage(file.aside);
  } else if (file.tables) {
    // Has to precede the read of the PlayerData row below, which expects the current columns.
    PlayerDatabase::AddPlayerColumns(local_);
  }
  // Stays true after a successful salvage, unlike firstRun.
  playerDatabaseMadeAnew_ = newFile;
  if (firstRun) {
    // The install time is taken from the server, so it can only be written once the server's time
    // has arrived.
    EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, this, &DataManager::OnGetServerTimeSuccess);
  }

  const auto stored = local_.SelectTbyId<PlayerData>(0);
  PlayerData::Wallet wallet = local_.SelectDictT<PropLocalData>();
  player_ = std::make_shared<PlayerData>(stored.value_or(PlayerData()));
  if (stored) {
    player_->InitPlayerData(*this, std::move(wallet));
  } else {
    // The database cannot be used, or has lost the row. The game goes on with a new player.
    playerDatabaseMadeAnew_ = true;
    // Adds the starting coins only if the wallet has no gold entry. Gold that was read from the
    // database keeps its amount.
    wallet.try_emplace(ConfigData::GOLD_ID, ConfigData::GOLD_ID, PlayerDatabase::kStartCoins);
    player_->InitPlayerData(*this, ConfigData::NORAML_GAME_START_ID, PlayerDatabase::kFirstExtraRewardId, 0,
                            std::move(wallet));
    // Only a query that works and finds nothing proves that row 0 is missing, and only then is the
    // new player inserted. A failed query, a row that exists but could not be loaded, or a failed
    // insert closes the database, and the game runs on the record in memory.
    const auto rows = local_.SelectColumn("SELECT Id FROM PlayerData WHERE Id = 0");
    if (!rows || !rows->isEmpty() || !local_.InsertT(*player_)) local_.CloseDb();  // or it could overwrite the real one
  }
  if (!newFile && file.tables) PlayerDatabase::CheckUpdateUser(local_, config_);
}

void DataManager::OnGetServerTimeSuccess() {
  SetString(PlayerDatabase::kInstallTimeKey, GameManager::Instance().ServerTime().toString(ConfigData::TIME_TYPE_S));
}

void DataManager::CloseDb() {
  if (!local_.IsOpen()) return;
  local_.CloseDb();
  config_.CloseDb();
  EngineLog::Write(LogLevel::Info, "Data Manager Close  Db");
}

void DataManager::UpdatePlayerData() { local_.UpdateT(Player()); }

void DataManager::UpdatePropData(const std::map<int, PropLocalData>& props) {
  for (const auto& [id, prop] : props) local_.UpdateOrInsert(prop);
}

void DataManager::UpdateDynamicData(const std::map<int, DiscountLocalData>& discounts) {
  for (const auto& [id, discount] : discounts) local_.UpdateOrInsert(discount);
}

void DataManager::UpdateUserPayData(const std::map<int, UserPayData>& pays) {
  for (const auto& [id, pay] : pays) local_.UpdateOrInsert(pay);
}

void DataManager::UpdatePlayerPropTaskData(const PlayerPropTaskData& task) { local_.UpdateT(task); }

PlayerData& DataManager::Player() {
  if (!HasPlayer()) throw std::logic_error("There is no player before DataManager::Init.");
  return *Instance().player_;
}

// Existing is tested first, so that the question can be asked before there is a DataManager.
bool DataManager::HasPlayer() { return Existing() && Existing()->player_; }

QString DataManager::SelectDescribeById(int id) {
  const auto row = config_.SelectTbyId<ThemeTextColorConfig>(id);
  // A label's text writes a line break as the two characters "\n", as the themed labels read it too.
  return row ? LocalLanguage::Item(row->Describeid).replace("\\n", "\n") : QString();
}

const ItemConfig* DataManager::GetItemConfig(int id) const { return FindRow(itemConfigs_, id); }

const ChestConfig* DataManager::GetChestConfig(int id) const { return FindRow(chestConfigs_, id); }

void DataManager::SetInt(const QString& key, int value) { Store(PlayerPrefsData(key).SetInt(value)); }

void DataManager::SetBool(const QString& key, bool value) { Store(PlayerPrefsData(key).SetBool(value)); }

void DataManager::SetString(const QString& key, const QString& value) { Store(PlayerPrefsData(key).SetString(value)); }

// A missing key counts as 0: adding 3 gives 8 where 5 is stored, and 3 where nothing is.
void DataManager::AddInt(const QString& key, int amount) { SetInt(key, GetInt(key, 0) + amount); }

int DataManager::GetInt(const QString& key, int defaultValue) {
  const auto row = Stored(key);
  return row ? row->GetInt() : defaultValue;
}

bool DataManager::GetBool(const QString& key, bool defaultValue) {
  const auto row = Stored(key);
  return row ? row->GetBool() : defaultValue;
}

QString DataManager::GetString(const QString& key, const QString& defaultValue) {
  const auto row = Stored(key);
  return row ? row->GetString() : defaultValue;
}

void DataManager::Store(const PlayerPrefsData& row) {
  if (!local_.UpdateOrInsert(row)) {
    // Replaces an earlier refused value of the same key, so at most the latest one waits.
    unwritten_.insert_or_assign(row.PrefsKey, row);
    return;
  }
  // Must come before the retry below. If 5 was refused for a key and 7 has now been written, a 5
  // left waiting would be written over the 7.
  unwritten_.erase(row.PrefsKey);
  // The database accepts writes again, so each waiting value is tried once more. Those written are
  // removed, and the others wait for the next successful write.
  std::erase_if(unwritten_, [this](const auto& entry) { return local_.UpdateOrInsert(entry.second); });
}

std::optional<PlayerPrefsData> DataManager::Stored(const QString& key) {
  // A waiting value is newer than what the database holds for the key, so it wins.
  if (const auto found = unwritten_.find(key); found != unwritten_.end()) return found->second;
  return local_.SelectTbyId<PlayerPrefsData>(key);
}

}  // namespace zg
