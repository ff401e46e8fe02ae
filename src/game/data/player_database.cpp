#include "game/data/player_database.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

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

/// The steps that bring the tables up to date. After a step has failed the others do nothing.
class Migration {
 public:
  Migration(SQLite3Operate& database, QStringList tables) : database_(database), tables_(std::move(tables)) {}

  [[nodiscard]] bool Succeeded() const { return succeeded_; }

  /// Creates the table with `firstRows`, in place of any old one.
  template <class Row>
  void Create(const std::vector<Row>& firstRows = {}) {
    succeeded_ = succeeded_ && database_.CreateTable<Row>(true) && database_.InsertAllT(firstRows);
  }

  template <class Row>
  void CreateIfMissing(const std::vector<Row>& firstRows = {}) {
    if (!tables_.contains(Row::kTable)) Create(firstRows);
  }

  template <class Row>
  void AddColumn(const QString& name, std::optional<int> defaultValue = {}) {
    const RowLayout& layout = LayoutOf<Row>();
    succeeded_ =
        succeeded_ && database_.AlterAddColumn(layout.table, layout.columns.at(layout.IndexOf(name)), defaultValue);
  }

  /// For a layout so old that its rows cannot be carried over.
  template <class Row>
  void CreateUnlessItHas(const QString& column) {
    const auto columns = database_.SelectColumn("SELECT name FROM pragma_table_info(?)", {Row::kTable});
    succeeded_ = succeeded_ && columns;
    if (columns && !columns->contains(column)) Create<Row>();
  }

 private:
  SQLite3Operate& database_;
  QStringList tables_;
  bool succeeded_ = true;
};

PlayerData NewPlayer() {
  PlayerData player;
  player.CurrentLevel = ConfigData::NORAML_GAME_START_ID;
  player.ExtraRewardId = PlayerDatabase::kFirstExtraRewardId;
  return player;
}

void CreateNewPlayer(Migration& migration) {
  migration.Create<PlayerData>({NewPlayer()});
  migration.Create<PropLocalData>({PropLocalData(ConfigData::GOLD_ID, PlayerDatabase::kStartCoins)});
  migration.Create<DiscountLocalData>();
  migration.Create<PlayerPrefsData>({
      PlayerPrefsData(PlayerDatabase::kGuideLevelsActiveKey).SetBool(true),
      PlayerPrefsData("WordLocalMapData"),
      PlayerPrefsData("WordLocalLevelData"),
      PlayerPrefsData(PlayerDatabase::kInstallTimeKey).SetString(DeviceClock::Now().toString(ConfigData::TIME_TYPE_S)),
  });
}

PlayerPropTaskData FirstPropTask(SQLite3Operate& config) {
  PlayerPropTaskData task;
  if (const auto stage = config.SelectTByIndex<PropConsumeTaskConfig>(0)) task.CurrentStageId = stage->Id;
  return task;
}

/// The features' tables. A new table, or a new last column of a table, is one more line here.
void CheckUpdateUser(Migration& migration, SQLite3Operate& config) {
  migration.CreateIfMissing<DailyLevelLocalData>({DailyLevelLocalData()});
  migration.CreateIfMissing<DailyLevelDayLocalData>();
  migration.CreateIfMissing<PlayerPayData>();
  migration.CreateIfMissing<PlayerLoginData>();
  migration.CreateIfMissing<ShopGiftData>();
  migration.CreateIfMissing<MedalOwned>();
  migration.CreateIfMissing<TournamentSeasonData>();
  migration.CreateIfMissing<PlayerPropTaskData>({FirstPropTask(config)});
  migration.CreateIfMissing<PendingReward>();
  migration.CreateUnlessItHas<PlayerAchivimentData>("CreateTick");

  migration.AddColumn<PlayerData>(CloudKeys::kEndlessLevelIndex);
  migration.AddColumn<PlayerPayData>("OrderState", kOrderCompleted);
  for (const char* column : {"BounsLevelCount", "CurPhase", "CompleteNum", "RewardedNum"}) {
    migration.AddColumn<PlayerAchivimentData>(column, 0);
  }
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
QStringList Salvage(const QString& aside) {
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

PlayerDatabase PlayerDatabase::Open(SQLite3Operate& config) {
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
  if (!tables) return {};
  const bool newFile = !tables->contains(PlayerData::kTable);

  const bool ready = database.Transaction([&] {
    Migration migration(database, *tables);
    if (newFile) CreateNewPlayer(migration);
    CheckUpdateUser(migration, config);
    return migration.Succeeded();
  });
  if (!ready) return {};
  bool firstRun = newFile;
  if (!aside.isEmpty()) firstRun = !Salvage(aside).contains(PlayerData::kTable);
  return {.connection = std::move(database), .firstRun = firstRun, .madeAnew = newFile};
}

}  // namespace zg
