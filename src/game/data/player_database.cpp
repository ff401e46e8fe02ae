#include "game/data/player_database.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <functional>
#include <optional>

#include "engine/base/clock.h"
#include "engine/base/lifetime.h"
#include "game/core/log.h"
#include "game/data/config/achievement_tables.h"
#include "game/data/config_data.h"
#include "game/data/player/cloud_keys.h"
#include "game/data/player/player_data.h"
#include "game/data/records/daily_level_day_local_data.h"
#include "game/data/records/daily_level_local_data.h"
#include "game/data/records/discount_local_data.h"
#include "game/data/records/medal_owned.h"
#include "game/data/records/pending_reward.h"
#include "game/data/records/player_achiviment_data.h"
#include "game/data/records/player_login_data.h"
#include "game/data/records/player_pay_data.h"
#include "game/data/records/player_prefs_data.h"
#include "game/data/records/player_prop_task_data.h"
#include "game/data/records/shop_gift_data.h"
#include "game/data/records/tournament_season_data.h"
#include "game/data/sql/sqlite3_factory.h"
#include "game/data/storage_health.h"

namespace zg {
namespace {

constexpr int kOrderCompleted = 3;

/// One step of a migration, in a transaction of its own.
bool Step(SQLite3Operate& database, const std::function<bool()>& work) { return database.Transaction(work); }

/// None when the database cannot be asked: a table must then never be taken for missing, which would drop it.
std::optional<bool> Has(SQLite3Operate& database, const QString& table) {
  const auto tables = database.TableNames();
  if (!tables) return std::nullopt;
  return tables->contains(table);
}

/// Creates the table with `firstRows`, in place of any old one.
template <class Row>
bool Create(SQLite3Operate& database, const std::vector<Row>& firstRows = {}) {
  return database.CreateTable<Row>(true) && database.InsertAllT(firstRows);
}

template <class Row>
bool CreateIfMissing(SQLite3Operate& database, const std::vector<Row>& firstRows = {}) {
  return Step(database, [&] {
    const auto has = Has(database, Row::kTable);
    return has && (*has || Create(database, firstRows));
  });
}

PropLocalData StartCoins() { return {ConfigData::GOLD_ID, PlayerDatabase::kStartCoins}; }

PlayerData NewPlayer() {
  PlayerData player;
  player.CurrentLevel = ConfigData::NORAML_GAME_START_ID;
  player.ExtraRewardId = PlayerDatabase::kFirstExtraRewardId;
  return player;
}

PlayerPropTaskData FirstPropTask(SQLite3Operate& config) {
  PlayerPropTaskData task;
  if (const auto stage = config.SelectTByIndex<PropConsumeTaskConfig>(0)) task.CurrentStageId = stage->Id;
  return task;
}

/// Empty when the file could not be moved.
QString SetAside() {
  const QString path = SQLite3Factory::PathOf(PlayerDatabase::kFileName);
  QString aside;
  for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number)
    aside = Format("{0}.damaged-{1}", path, number);
  Log::Error(Format("The player's database is damaged. It is kept as {0}.", aside));
  StorageHealth::NoteDamagedFile();

  QFile::rename(path + "-wal", aside + "-wal");  // The latest changes may be in there.
  QFile::remove(path + "-shm");
  return QFile::rename(path, aside) ? aside : QString();
}

/// A file cut short still names its old length in its header, and SQLite then reads none of it. The copy is given
/// empty pages up to that length: the tables whose pages were cut then fail their check, and the others read.
void PadToNamedSize(const QString& path) {
  constexpr qint64 kLargest = qint64{1} << 28;  // a header that names more is no header of ours
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return;
  const QByteArray header = file.read(100);
  if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16))) return;
  const int field = static_cast<uchar>(header[16]) << 8 | static_cast<uchar>(header[17]);
  const qint64 pageSize = field == 1 ? 65536 : field;
  const qint64 named = pageSize * qFromBigEndian<quint32>(header.constData() + 28);
  if (pageSize >= 512 && named > file.size() && named <= kLargest) file.resize(named);
}

QString Quoted(QString name) { return '"' + name.replace('"', "\"\"") + '"'; }

/// Carries each table of the set-aside file that reads whole into the new database, in place of its first rows, with
/// the columns that both layouts have. Only the new database's own tables and columns are named, so nothing of the
/// damaged file goes into a statement. Gives the names of the tables carried over.
///
/// On a connection of its own: one that has met a damaged page may fail every later write.
QStringList SalvageTables(const QString& aside) {
  QStringList salvaged;
  SQLite3Operate database(SQLite3Factory::PathOf(PlayerDatabase::kFileName), SQLite3OpenFlags::ReadWriteCreate);
  // A copy, so that the set-aside file stays as it was found, whatever reading it does.
  const QString copy = aside + ".salvage";
  QFile::remove(copy);
  if (!QFile::copy(aside, copy)) return salvaged;
  QFile::copy(aside + "-wal", copy + "-wal");
  const ScopeGuard removeCopy([&copy] {
    for (const QString& suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(copy + suffix);
  });
  PadToNamedSize(copy);
  if (!database.Exec("ATTACH DATABASE ? AS salvage", {copy})) return salvaged;
  const auto ours = database.SelectColumn("SELECT name FROM main.sqlite_master WHERE type = 'table'");
  const auto theirs = database.SelectColumn("SELECT name FROM salvage.sqlite_master WHERE type = 'table'");
  const QVariantList common = ours && theirs ? *ours : QVariantList();
  for (const QVariant& table : common) {
    if (!theirs->contains(table)) continue;
    const auto columns = database.SelectColumn("SELECT name FROM pragma_table_info(?, 'main')", {table});
    const auto old = database.SelectColumn("SELECT name FROM pragma_table_info(?, 'salvage')", {table});
    if (!columns || !old) continue;
    QStringList shared;
    for (const QVariant& column : *columns) {
      if (old->contains(column)) shared << Quoted(column.toString());
    }
    const QString name = Quoted(table.toString());
    if (shared.isEmpty() || database.SelectColumn("PRAGMA salvage.quick_check(" + name + ")") != QVariantList{"ok"})
      continue;
    const QString list = shared.join(", ");
    const bool carried = database.Transaction([&] {
      return database.Exec("DELETE FROM main." + name) &&
             database.Exec(Format("INSERT INTO main.{0} ({1}) SELECT {1} FROM salvage.{0}", name, list));
    });
    if (carried) salvaged << table.toString();
  }
  database.Exec("DETACH DATABASE salvage");
  Log::Error(
      Format("Carried over from the damaged database: {0}", salvaged.isEmpty() ? "nothing" : salvaged.join(", ")));
  return salvaged;
}

}  // namespace

bool PlayerDatabaseFile::IsNew() const { return tables && !tables->contains(PlayerData::kTable); }

PlayerDatabaseFile PlayerDatabase::OpenFile() {
  const QFileInfo file(SQLite3Factory::PathOf(kFileName));
  // SQLite would take an empty file for a new database, but it is what a write that never ended leaves of one.
  // It is set aside before it is opened, which would write a header into it.
  const bool existed = file.exists();
  QString aside = existed && file.size() == 0 ? SetAside() : QString();
  SQLite3Operate database = SQLite3Factory::OpenToWrite(kFileName);
  std::optional<QStringList> tables = database.IsOpen() ? database.TableNames() : std::nullopt;
  // Tables without the player's record are what is left of a damaged file; no tables at all, of a first run that
  // ended before its first commit.
  const bool lostPlayer = tables && !tables->isEmpty() && !tables->contains(PlayerData::kTable);
  const bool unusable =
      aside.isEmpty() && ((existed && !database.IsOpen()) || (database.IsOpen() && database.IsDamaged()) || lostPlayer);
  if (unusable) {
    database.CloseDb();
    aside = SetAside();
    if (!aside.isEmpty()) database = SQLite3Factory::OpenToWrite(kFileName);
    tables = database.TableNames();
  }
  // A first run drops tables, so "could not ask" must never pass for "has no player".
  if (!tables) database.CloseDb();
  return {.connection = std::move(database), .tables = tables, .aside = aside};
}

bool PlayerDatabase::CreateNewPlayer(SQLite3Operate& database, SQLite3Operate& config) {
  const PlayerData player = NewPlayer();
  return database.Transaction([&] {
    return Create<PlayerPrefsData>(database) && CheckUpdateUser(database, config) &&
           Create<PlayerData>(database, {player}) && Create<PropLocalData>(database, {StartCoins()}) &&
           database.InsertT(PlayerPrefsData(kGuideLevelsActiveKey).SetBool(true)) &&
           database.InsertT(PlayerPrefsData("WordLocalMapData")) &&
           database.InsertT(PlayerPrefsData("WordLocalLevelData")) &&
           database.InsertT(
               PlayerPrefsData(kInstallTimeKey).SetString(DeviceClock::Now().toString(ConfigData::TIME_TYPE_S))) &&
           Create<DiscountLocalData>(database);
  });
}

void PlayerDatabase::AddPlayerColumns(SQLite3Operate& database) {
  database.AlterAddColumn(PlayerData::kTable, CloudKeys::kEndlessLevelIndex, SQLite3DataType::Integer);
}

bool PlayerDatabase::CheckUpdateUser(SQLite3Operate& database, SQLite3Operate& config) {
  bool succeeded = CreateIfMissing<DailyLevelLocalData>(database, {DailyLevelLocalData()});
  succeeded = CreateIfMissing<DailyLevelDayLocalData>(database) && succeeded;
  succeeded = CreateIfMissing<PlayerPayData>(database) && succeeded;
  succeeded = CreateIfMissing<PlayerLoginData>(database) && succeeded;
  succeeded = CreateIfMissing<ShopGiftData>(database) && succeeded;

  // The achievements: a layout so old that it has no creation time cannot be carried over.
  const auto achievements = Has(database, PlayerAchivimentData::kTable);
  if (!achievements) {
    succeeded = false;
  } else if (!*achievements) {
    succeeded = Step(database, [&] { return Create<PlayerAchivimentData>(database); }) && succeeded;
  } else if (database.FieldExists(PlayerAchivimentData::kTable, "CreateTick")) {
    constexpr auto table = PlayerAchivimentData::kTable;
    constexpr auto kDefault = SQLite3Constraint::Default;
    succeeded =
        database.AlterAddColumnWithDefaultString(table, "BounsLevelCount", SQLite3DataType::Text, kDefault, "0") &&
        succeeded;
    for (const char* column : {"CurPhase", "CompleteNum", "RewardedNum"}) {
      succeeded =
          database.AlterAddColumnWithDefaultInt(table, column, SQLite3DataType::Integer, kDefault, 0) && succeeded;
    }
  } else {
    database.DeleteAllT<PlayerAchivimentData>();
    succeeded = Step(database, [&] { return Create<PlayerAchivimentData>(database); }) && succeeded;
  }

  succeeded = database.AlterAddColumnWithDefaultInt(PlayerPayData::kTable, "OrderState", SQLite3DataType::Integer,
                                                    SQLite3Constraint::Default, kOrderCompleted) &&
              succeeded;
  succeeded = CreateIfMissing<MedalOwned>(database) && succeeded;
  succeeded = CreateIfMissing<TournamentSeasonData>(database) && succeeded;
  succeeded = CreateIfMissing<PlayerPropTaskData>(database, {FirstPropTask(config)}) && succeeded;
  // The rewards decided and not yet credited, which a kill must not lose.
  succeeded = CreateIfMissing<PendingReward>(database) && succeeded;
  return succeeded;
}

bool PlayerDatabase::Salvage(const QString& aside) { return SalvageTables(aside).contains(PlayerData::kTable); }

PlayerDatabase PlayerDatabase::Open(SQLite3Operate& config) {
  PlayerDatabaseFile file = OpenFile();
  if (!file.tables) return {};
  const bool newFile = file.IsNew();
  if (newFile) {
    if (!CreateNewPlayer(file.connection, config)) return {};
  } else {
    AddPlayerColumns(file.connection);
    CheckUpdateUser(file.connection, config);
  }
  bool firstRun = newFile;
  if (!file.aside.isEmpty()) firstRun = !Salvage(file.aside);
  return {.connection = std::move(file.connection), .firstRun = firstRun, .madeAnew = newFile};
}

}  // namespace zg
