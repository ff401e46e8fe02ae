/*
 * Opens real database files in a temporary folder, without starting the game, to check how shipped
 * files are copied out and how the player's database is made, migrated and rescued. The tests
 * create a file, change its schema over a raw connection or its bytes on disk, and open it again
 * to compare what was kept, added or set aside. PlayerDatabase::Open reports its outcome in two
 * flags: madeAnew says that the file was created afresh, firstRun that no earlier player was
 * found.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "engine/base/environment.h"
#include "engine/base/text.h"
#include "game/core/files/file_utils.h"
#include "game/data/config/achievement_tables.h"
#include "game/data/config_loader.h"
#include "game/data/player/player_data.h"
#include "game/data/player_database.h"
#include "game/data/records/player_achiviment_data.h"
#include "game/data/records/player_pay_data.h"
#include "game/data/records/player_prop_task_data.h"
#include "game/data/sql/sqlite3_factory.h"
#include "game/data/storage_health.h"

namespace zg {
namespace {

using testing::ElementsAre;

// Gives each test an empty data folder of its own, removed with the fixture, so no file of one
// test reaches another.
class DatabaseFiles : public testing::Test {
 protected:
  DatabaseFiles() {
    // Must come before a database is opened, because the factory resolves bare file names such as
    // "Dynamic.db" against this folder.
    Environment::SetDataDir(folder.path());
    config.CreateTable<PropConsumeTaskConfig>(false);
    // Two distinct ids let a test see which task a new player starts on: it is 70.
    config.InsertAllT<PropConsumeTaskConfig>({{.Id = 70}, {.Id = 1}});
  }

  PlayerDatabase Open() { return PlayerDatabase::Open(config); }
  // Connects to the player's file without the steps that Open takes, so a test can inspect or
  // spoil it as it stands.
  static SQLite3Operate OpenRaw() { return SQLite3Factory::OpenToWrite(PlayerDatabase::kFileName); }
  QByteArray Bytes(const QString& name) { return FileUtils::LoadByteFileByPath(folder.filePath(name)).value(); }

  QTemporaryDir folder;
  SQLite3Operate config{":memory:", SQLite3OpenFlags::ReadWriteCreate};
};

// The second argument asks for the check against the shipped file. Without it, a file already in
// the folder is used as found, even one that holds only "stale".
TEST_F(DatabaseFiles, AShippedFileIsCopiedOutAgainOnlyWhenItDiffersAndIsChecked) {
  EXPECT_TRUE(SQLite3Factory::OpenToRead("Static.db", true).TableExists("ItemConfig"));
  const QString path = folder.filePath("Static.db");
  QFile::setPermissions(path, QFile::ReadOwner);  // A mark that a new copy would not have.
  SQLite3Factory::OpenToRead("Static.db", true);
  EXPECT_FALSE(QFile::permissions(path) & QFile::WriteOwner);

  // The file is read-only by now, so it is removed rather than written over.
  QFile::remove(path);
  FileUtils::CreateFile(path, "stale");
  EXPECT_FALSE(SQLite3Factory::OpenToRead("Static.db", false).TableExists("ItemConfig"));
  EXPECT_TRUE(SQLite3Factory::OpenToRead("Static.db", true).TableExists("ItemConfig"));
}

TEST_F(DatabaseFiles, ATruncatedLexiconIsCopiedOutAgain) {
  LoadLexicon();
  // The first bytes stay intact, so the file still begins like a proper database; the damage lies
  // further in.
  QFile::resize(folder.filePath("Lexicon.db"), 20000);
  SQLite3Operate lexicon = LoadLexicon();
  EXPECT_TRUE(lexicon.ValueExists("Lexicon", "Word", "WORT"));
  // Words are stored in capitals and matched by case, so lookups need the capital form.
  EXPECT_FALSE(lexicon.ValueExists("Lexicon", "Word", "wort"));
}

TEST_F(DatabaseFiles, OnlyTheFirstRunMakesANewPlayer) {
  auto [database, firstRun, madeAnew] = Open();
  EXPECT_TRUE(firstRun && madeAnew);
  EXPECT_EQ(database.SelectTbyId<PlayerData>(0).value().CurrentLevel, 40000);
  EXPECT_THAT(database.SelectArrayT<PropLocalData>(), ElementsAre(PropLocalData(10010, 200)));
  EXPECT_EQ(database.SelectTbyId<PlayerPropTaskData>(0).value().CurrentStageId, 70);
  // Moves the wallet off its starting 200, so that a second seeding would show as 200 again or as
  // an extra row.
  database.UpdateT(PropLocalData(10010, 5));
  database.InsertT(PlayerAchivimentData{});
  database.CloseDb();

  PlayerDatabase later = Open();
  EXPECT_FALSE(later.firstRun || later.madeAnew);
  EXPECT_THAT(later.connection.SelectArrayT<PropLocalData>(), ElementsAre(PropLocalData(10010, 5)));
  EXPECT_EQ(later.connection.SelectArrayT<PlayerAchivimentData>().size(), 1);
  EXPECT_EQ(later.connection.SelectArrayT<PlayerPropTaskData>().size(), 1);
}

TEST_F(DatabaseFiles, AnOlderDatabaseGainsColumnsAndKeepsItsRows) {
  // The rows go in while the schema is current; the statements below then take the file back to an
  // older layout around them.
  SQLite3Operate old = Open().connection;
  old.InsertT(PlayerAchivimentData{.AchivimentId = 4});
  old.InsertT(PlayerPayData{});
  for (const char* statement :
       {"UPDATE PlayerData SET CurrentLevel = 40123", "ALTER TABLE PlayerData DROP EndlessLevelIndex",
        "ALTER TABLE PlayerPayData DROP OrderState", "ALTER TABLE PlayerAchivimentData DROP BounsLevelCount",
        "ALTER TABLE PlayerAchivimentData DROP CurPhase", "ALTER TABLE PlayerAchivimentData DROP CompleteNum",
        "ALTER TABLE PlayerAchivimentData DROP RewardedNum", "DROP TABLE MedalOwned"}) {
    ASSERT_TRUE(old.Exec(statement)) << statement;
  }
  old.CloseDb();

  SQLite3Operate database = Open().connection;
  const PlayerData player = database.SelectTbyId<PlayerData>(0).value();
  EXPECT_EQ(player.CurrentLevel, 40123);
  EXPECT_TRUE(database.UpdateT(player));
  // The row is older than the regained column, so it shows the value that the migration fills in:
  // 3 here, and the text "0" for BounsLevelCount.
  EXPECT_EQ(database.SelectArrayT<PlayerPayData>().at(0).OrderState, 3);
  EXPECT_EQ(database.SelectTbyId<PlayerAchivimentData>(4).value().BounsLevelCount, "0");
  EXPECT_TRUE(database.TableExists("MedalOwned"));

  // CreateTick is not a column that the migration can add back with the rows kept. The table is
  // made again empty, and must accept new records.
  database.Exec("ALTER TABLE PlayerAchivimentData DROP CreateTick");
  // The right side runs first, so Open works here while the earlier connection to the file is
  // still open.
  database = Open().connection;
  EXPECT_TRUE(database.SelectArrayT<PlayerAchivimentData>().empty());
  EXPECT_TRUE(database.InsertT(PlayerAchivimentData{}));
}

TEST_F(DatabaseFiles, ADamagedDatabaseIsSetAsideAndNeverOverwritten) {
  Open();
  // The page of the player's record.
  const int playerPage = OpenRaw()
                             .SelectColumn("SELECT rootpage FROM sqlite_master WHERE name = ?", {"PlayerData"})
                             .value()
                             .front()
                             .toInt();
  QByteArray brokenPage = Bytes("Dynamic.db");
  // SQLite numbers pages from 1, so page n starts at byte (n - 1) * 4096. Page 5, for example,
  // covers bytes 16384 to 20479.
  brokenPage.replace((playerPage - 1) * 4096, 4096, QByteArray(4096, 'x'));
  // Neither file lets the player's record be read, so each opening counts as a first run. The
  // copies are numbered upwards, which keeps the second from replacing the first.
  for (const QByteArray& bytes : {QByteArray(5000, 'x'), brokenPage}) {
    FileUtils::CreateFile(folder.filePath("Dynamic.db"), bytes);
    EXPECT_TRUE(Open().firstRun);
  }
  EXPECT_EQ(Bytes("Dynamic.db.damaged-1"), QByteArray(5000, 'x'));
  EXPECT_EQ(Bytes("Dynamic.db.damaged-2"), brokenPage);
}

TEST_F(DatabaseFiles, EachKindOfDamageIsSetAsideAndWhatStillReadsIsCarriedOver) {
  // A player well on, whose achievements fill the last pages of the file.
  {
    SQLite3Operate player = Open().connection;
    player.Exec("UPDATE PlayerData SET CurrentLevel = 40262");
    player.UpdateT(PropLocalData(10010, 1540));
    // 300 flags of 200 letters come to at least 60000 bytes, or some 15 pages, so both the cut and
    // the garbled page hit this table and spare the player's.
    for (int id = 1; id <= 300; ++id)
      player.InsertT(PlayerAchivimentData{.AchivimentId = id, .FinishedFlag = QString(200, 'f')});
  }
  const QByteArray sound = Bytes("Dynamic.db");
  const int achievementsPage =
      OpenRaw()
          .SelectColumn("SELECT rootpage FROM sqlite_master WHERE name = ?", {"PlayerAchivimentData"})
          .value()
          .front()
          .toInt();
  QByteArray garbledPage = sound;
  garbledPage.replace((achievementsPage - 1) * 4096, 4096, QByteArray(4096, 'x'));
  QByteArray garbledHeader = sound;
  // The first 100 bytes are SQLite's file header. Without them no page can be read, so the player
  // is lost although the record itself is untouched.
  garbledHeader.replace(0, 100, QByteArray(100, 'x'));

  struct Damage {
    const char* kind;
    QByteArray bytes;
    bool playerKept;
  };
  const Damage damages[] = {
      {"truncated", sound.left(sound.size() * 6 / 10), true},
      {"emptied", QByteArray(), false},
      {"garbled header", garbledHeader, false},
      {"one garbled page", garbledPage, true},
  };
  // Copies from earlier rounds stay in the folder, so the expected number rises by one with each
  // damage, up to 4.
  int asides = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.kind);
    FileUtils::CreateFile(folder.filePath("Dynamic.db"), damage.bytes);
    // Clears the news of the round before, which would otherwise pass for this one's.
    StorageHealth::Reset();
    auto [database, firstRun, madeAnew] = Open();
    EXPECT_TRUE(StorageHealth::TakeNews().damagedDatabase) << "the player is told";
    EXPECT_EQ(Bytes(Format("Dynamic.db.damaged-{0}", ++asides)), damage.bytes) << "kept as it was";
    EXPECT_TRUE(madeAnew);
    // The file is made anew for each kind of damage, but it is a first run only when the player
    // could not be carried over.
    EXPECT_EQ(firstRun, !damage.playerKept);
    EXPECT_EQ(database.SelectTbyId<PlayerData>(0).value().CurrentLevel, damage.playerKept ? 40262 : 40000);
    EXPECT_THAT(database.SelectArrayT<PropLocalData>(),
                ElementsAre(PropLocalData(10010, damage.playerKept ? 1540 : 200)));
    EXPECT_LT(database.SelectArrayT<PlayerAchivimentData>().size(), 300) << "a table that does not read whole";
    EXPECT_TRUE(database.InsertT(PlayerAchivimentData{.AchivimentId = 999})) << "and the new one works";
    database.CloseDb();
    FileUtils::CreateFile(folder.filePath("Dynamic.db"), sound);
  }
}

TEST_F(DatabaseFiles, ALockedDatabaseIsNotTakenForAFirstRun) {
  Open().connection.UpdateT(PropLocalData(10010, 5));
  SQLite3Operate other = OpenRaw();
  // In WAL mode BEGIN EXCLUSIVE alone would still let others read; the exclusive locking mode
  // shuts them out under either kind of journal.
  other.SelectColumn("PRAGMA locking_mode = EXCLUSIVE");
  ASSERT_TRUE(other.Exec("BEGIN EXCLUSIVE"));

  const PlayerDatabase locked = Open();
  EXPECT_FALSE(locked.firstRun);
  // A closed connection that is no first run tells the caller that a player may exist but cannot
  // be reached now. Once the lock is gone, the wallet still holds 5.
  EXPECT_FALSE(locked.connection.IsOpen());

  other.CloseDb();
  EXPECT_THAT(Open().connection.SelectArrayT<PropLocalData>(), ElementsAre(PropLocalData(10010, 5)));
}

TEST_F(DatabaseFiles, AFirstRunThatFailsHalfwayLeavesNothing) {
  OpenRaw().Exec("CREATE VIEW MedalOwned AS SELECT 1");  // in the way of one of the last tables
  EXPECT_FALSE(Open().connection.IsOpen());
  // Tables made before the failing one must be gone as well, or the next opening would find half a
  // database.
  EXPECT_EQ(OpenRaw().TableNames(), QStringList());
}

}  // namespace
}  // namespace zg
