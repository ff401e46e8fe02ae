/*
 * Runs the whole game through GameDriver and checks what DataManager answers from the key-value
 * store, the shipped configuration and a downloaded Static.db that may replace it. Tests write
 * through the manager or straight into a database, restart or quit the game, and read again, so
 * they see what reached the disk. StaticDbWith builds the downloads, and the unlock level of
 * feature 8 tells which file is in use: 40011 is shipped, 12345 is changed.
 */
#include "game/data/data_manager.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "backend/operator/operator.h"
#include "engine/base/environment.h"
#include "game/core/time_utility.h"
#include "game/data/constant_data.h"
#include "game/data/player/player_data.h"
#include "game/data/records/player_prefs_data.h"
#include "game/data/sql/sqlite3_factory.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

DataManager& Data() { return DataManager::Instance(); }

// A key keeps only the kind of value written last: "text" takes 3 and then "x", so read as a
// number it gives 0. It does not give the default 7, because defaults are for absent keys alone.
// Keys are case-sensitive, and one with a quote in it must survive being stored.
TEST(DataManager, AKeyHoldsANumberOrATextAcrossARestart) {
  GameDriver game;
  Data().SetInt("it's", -7);
  Data().SetInt("text", 3);
  Data().SetString("text", "x");
  Data().SetBool("off", false);
  Data().LocalSQLite3Operate().InsertT(PlayerPrefsData("half").SetDouble(2.5));
  // Taken before the restart, so that the last check can show that a second launch leaves the
  // stored time alone.
  const QString installed = Data().GetString("InstallApkTime");
  game.Restart(3600);

  EXPECT_EQ(Data().GetInt("it's"), -7);
  EXPECT_EQ(Data().GetInt("IT'S", 1), 1);
  EXPECT_EQ(Data().GetString("it's", "default"), "");
  EXPECT_EQ(Data().GetString("text"), "x");
  EXPECT_EQ(Data().GetInt("text", 7), 0);
  EXPECT_FALSE(Data().GetBool("off", true));
  // Stored as the double 2.5; reading it as an int drops the fraction.
  EXPECT_EQ(Data().GetInt("half"), 2);
  EXPECT_TRUE(installed.startsWith("2026-06-10 10:"));
  EXPECT_EQ(Data().GetString("InstallApkTime"), installed);
}

TEST(DataManager, AnswersFromTheShippedConfiguration) {
  const GameDriver game;
  for (int pass = 0; pass < 2; ++pass) {  // The second is answered by the pool.
    EXPECT_EQ(Data().SelectConfigById<FunctionConfig>(8).value().Level, 40011);
    EXPECT_EQ(Data().SelectConfigById<ConstantConfig>(8).value().Value, "40019");
    // A miss must stay a miss on the second pass too, so the pool may not answer for an id that
    // has no row.
    EXPECT_FALSE(Data().SelectConfigById<ConstantConfig>(999));
  }
  EXPECT_EQ(Data().GetItemConfig(10002)->Price, 60);
  // An unknown id gives a null pointer, so callers have to check before they read a field.
  EXPECT_EQ(Data().GetItemConfig(999999), nullptr);

  const ConstantData& constants = ConstantData::Instance();
  EXPECT_EQ(constants.GetConstantDataInt(ConstantID::E_RateLev_20), 40019);
  EXPECT_EQ(constants.GetConstantDataInt(ConstantID::E_Start), -1);
  EXPECT_EQ(constants.GetFunctionUnlockLevel(E_FunctionConfig::E_19), 0);
}

/// The shipped Static.db with one change that shows whether the game reads it: the unlock level of feature 8.
QByteArray StaticDbWith(const QString& statement) {
  // The folder is deleted when this function returns, which is why the result is the bytes and not
  // a path.
  const QTemporaryDir dir;
  const QString path = dir.filePath("Static.db");
  QFile::copy(SQLite3Factory::PathOf("Static.db"), path);
  {
    // The inner scope ends this connection before the file is read back below, so that the bytes
    // hold the finished changes.
    SQLite3Operate copy(path, SQLite3OpenFlags::ReadWriteCreate);
    EXPECT_TRUE(copy.Exec("UPDATE FunctionConfig SET Level = 12345 WHERE ID = 8"));
    if (!statement.isEmpty()) EXPECT_TRUE(copy.Exec(statement));
  }
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// A download is taken whole or not at all. The third file does hold level 12345, but as it lacks
// ItemConfig the game stays with the shipped 40011.
TEST(DataManager, ADownloadedConfigurationStandsInOnlyWhenItOpensWithAllItsTables) {
  struct Case {
    const char* name;
    std::function<QByteArray()> bytes;
    int level;
  };
  const std::vector<Case> cases = {
      {"sound", [] { return StaticDbWith({}); }, 12345},
      {"no database", [] { return QByteArray("SQLite format 3 but no more"); }, 40011},
      {"a table short", [] { return StaticDbWith("DROP TABLE ItemConfig"); }, 40011},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    GameDriver game;
    const QByteArray bytes = test.bytes();
    // Published under the running version and before the restart, since it is the next start that
    // fetches it.
    game.Operator().Publish("StaticDB", Environment::Version().toStdString(), "Static.db", bytes.toStdString());
    for (int start = 0; start < 2; ++start) {  // The download, then the start that finds it.
      game.Restart();
      game.Advance(3);
      EXPECT_EQ(Data().SelectConfigById<FunctionConfig>(8).value().Level, test.level);
      // With the third file in use this lookup would find no table, so the price also shows that
      // no half-complete configuration got in.
      const ItemConfig* coins = Data().GetItemConfig(10002);
      EXPECT_TRUE(coins && coins->Price == 60);
    }
  }
}

TEST(DataManager, TheConstantsFollowAConfigurationThatArrivesWhileTheGameRuns) {
  GameDriver game;
  const QByteArray bytes = StaticDbWith({});
  game.Operator().Publish("StaticDB", Environment::Version().toStdString(), "Static.db", bytes.toStdString());
  // Slows the storage answers, so that the start completes on the shipped tables and the download
  // lands later, in the running game.
  game.Backend().faults().Set(backend::Fault::Slow, "/storage/");
  game.Restart();
  // The same reference is used before and after the download: the constants must change in place,
  // from 40011 to 12345, for code that holds on to them.
  const ConstantData& constants = ConstantData::Instance();
  EXPECT_EQ(constants.GetFunctionUnlockLevel(E_FunctionConfig::E_DailyLevel_Unlock_Leve), 40011);

  game.Backend().faults().Clear();
  // Waits on the manager's own answer, so a failure in the check below lies with the constants and
  // not with the download.
  game.WaitUntil([] { return DataManager::Instance().SelectConfigById<FunctionConfig>(8).value().Level == 12345; },
                 "the download");
  EXPECT_EQ(constants.GetFunctionUnlockLevel(E_FunctionConfig::E_DailyLevel_Unlock_Leve), 12345);
}

// A label's text from a downloaded table may write its line break as the two characters "\n".
TEST(DataManager, ALabelTextBreaksItsLineWhereItsTextWritesBackslashN) {
  GameDriver game;
  // The doubled backslash puts a backslash and an n into the SQL, and SQLite stores the two
  // characters as they are.
  const QByteArray bytes =
      StaticDbWith("UPDATE LanguageConfig SET German = 'Noch {0} T.\\n{1} Std. {2} Min.' WHERE Id = 113142");
  game.Operator().Publish("StaticDB", Environment::Version().toStdString(), "Static.db", bytes.toStdString());
  game.Restart();
  game.Advance(3);
  ASSERT_EQ(Data().SelectConfigById<FunctionConfig>(8).value().Level, 12345);  // the download stands in

  // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour and one minute, with the odd second
  // dropped.
  EXPECT_EQ(TimeUtility::GetLimitTimeDesc(90061), QString("Noch 1 T.\n1 Std. 1 Min."));
  EXPECT_EQ(Data().SelectDescribeById(999999), "");
}

TEST(DataManager, ALostPlayerRowComesBackAndLeavesTheWalletAlone) {
  GameDriver game;
  // GetBalance reads the wallet row 10010, which lives in another table than the player's record
  // deleted next.
  Data().LocalSQLite3Operate().UpdateT(PropLocalData(10010, 950));
  Data().LocalSQLite3Operate().DeleteAllT<PlayerData>();
  game.Restart();

  EXPECT_EQ(DataManager::Player().GetBalance(), 950);
  EXPECT_EQ(Data().LocalSQLite3Operate().SelectTbyId<PlayerData>(0).value().CurrentLevel, 40000);
}

// A step of the migration that fails leaves the others, and the player, as they were: the player goes on as who they
// were, and the next start tries that step again.
TEST(DataManager, AFailedStepOfTheMigrationLosesNothing) {
  GameDriver game;
  Data().LocalSQLite3Operate().UpdateT(PropLocalData(10010, 950));
  DataManager::Player().OnSyncOne(LayoutOf<PlayerData>().IndexOf("CurrentLevel"), 40005);
  // The game has to let go of the file before its schema is changed from outside.
  game.Quit();
  {
    SQLite3Operate file = SQLite3Factory::OpenToWrite("Dynamic.db");
    // The view takes the name of a table that the migration wants to create, which makes that step
    // fail. The dropped table and column give the other steps something to do.
    for (const char* statement : {"DROP TABLE MedalOwned", "CREATE VIEW MedalOwned AS SELECT 1",
                                  "DROP TABLE TournamentSeasonData", "ALTER TABLE PlayerPayData DROP OrderState"}) {
      ASSERT_TRUE(file.Exec(statement)) << statement;
    }
  }
  game.Start();
  game.FinishLaunch();

  EXPECT_EQ(DataManager::Player().CurrentLevel, 40005);
  EXPECT_EQ(DataManager::Player().GetBalance(), 950);
  EXPECT_FALSE(Data().PlayerDatabaseMadeAnew());
  SQLite3Operate& local = Data().LocalSQLite3Operate();
  EXPECT_TRUE(local.IsOpen());
  EXPECT_TRUE(local.TableExists("TournamentSeasonData")) << "the steps after the failed one ran";
  EXPECT_TRUE(local.FieldExists("PlayerPayData", "OrderState"));
  // The view still holds the name, and TableExists does not count a view as a table.
  EXPECT_FALSE(local.TableExists("MedalOwned"));
  EXPECT_TRUE(local.UpdateT(PropLocalData(10010, 951))) << "and the database takes writes";
}

// AddInt counts an absent key as 0, so adding -1 to "new" stores -1. CloseDb closes the player's
// and the configuration's connections and leaves the lexicon open.
TEST(DataManager, AddsToANumberAndClosesThePlayersDatabaseFirst) {
  GameDriver game;
  Data().SetInt("count", 2);
  Data().AddInt("count", 3);
  Data().AddInt("new", -1);
  EXPECT_EQ(Data().GetInt("count"), 5);
  EXPECT_EQ(Data().GetInt("new"), -1);

  Data().CloseDb();
  EXPECT_FALSE(Data().LocalSQLite3Operate().IsOpen());
  EXPECT_FALSE(Data().ConfigSQLite3Operate().IsOpen());
  EXPECT_TRUE(Data().LexiconSQLite3Operate().IsOpen()) << "the others close with the data manager";
}

}  // namespace
}  // namespace zg::test
