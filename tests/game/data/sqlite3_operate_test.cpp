/*
 * Exercises the SQLite access layer together with the row layouts, synced records and row cache
 * around it. Each Sql test starts with its own in-memory database and an empty Sample table, so
 * tests cannot see one another's rows. Failures of the database come back as false or an empty
 * result, and some tests listen to the engine log for the matching line. Mistakes in the
 * arguments, such as lists of unequal length or a column position out of range, are expected as
 * exceptions instead.
 */
#include "game/data/sql/sqlite3_operate.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <stdexcept>

#include "engine/base/engine_log.h"
#include "engine/base/text.h"
#include "game/data/config/event_tables.h"
#include "game/data/config/level_tables.h"
#include "game/data/config/reserved_tables.h"
#include "game/data/config_pool.h"
#include "game/data/sync_base.h"

namespace zg {
namespace {

using testing::ElementsAre;
using testing::Field;

// Stored columns are addressed by position in several tests: Id 0, Name 1, Flag 2, Ticks 3, Price
// 4, Share 5. The plain member notStored takes no position.
struct Sample {
  ZG_TABLE(Sample);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, Name);
  int notStored = 0;
  ZG_COLUMN(bool, Flag);
  ZG_COLUMN(qint64, Ticks);
  ZG_COLUMN(float, Price);
  ZG_COLUMN(double, Share);

  bool operator==(const Sample&) const = default;
};

// OnSyncOne addresses these by position: Count is 0 and Flag is 1.
struct Watched : SyncBase {
  ZG_RECORD(Watched);
  ZG_COLUMN(int, Count);
  ZG_COLUMN(bool, Flag);
};

// Compares the Id alone, for tests where the other columns do not matter.
auto HasId(int id) { return Field(&Sample::Id, id); }

class Sql : public testing::Test {
 protected:
  // Members are initialised before the constructor body runs, so the connection declared below is
  // already open here.
  Sql() { database.CreateTable<Sample>(false); }

  SQLite3Operate database{":memory:", SQLite3OpenFlags::ReadWriteCreate};
};

TEST(RowLayout, NumbersRepeatedColumnsInTheirOrder) {
  const RowLayout& level = LayoutOf<LevelConfig>();
  EXPECT_EQ(level.IndexOf("Word1"), 8);
  EXPECT_EQ(level.IndexOf("Graphic"), 28);
  EXPECT_EQ(level.IndexOf("Word20Reverse"), 49);
  EXPECT_EQ(LayoutOf<TournamentConfig>().IndexOf("winPoint"), 26);

  const RowLayout& chest = LayoutOf<PersonalTreasureChestConfig>();
  EXPECT_EQ(chest.IndexOf("missionAmount2"), 13);
  // Each stage has three columns and stage n begins at 10 + 3 * (n - 1). missionAmount2 is
  // therefore 13, and chestIcon30, the third column of stage 30, is 10 + 87 + 2 = 99. The
  // assertion stops the test before columns[99] is used on a wrong layout.
  ASSERT_EQ(chest.IndexOf("chestIcon30"), 99);
  PersonalTreasureChestConfig row;
  chest.columns[99].Set(&row, "last");
  EXPECT_EQ(row.stages.back().chestIcon, "last");
}

TEST(RowLayout, DescribesARow) {
  // The float is printed as 3.99, not with the extra digits that widening it to double would show,
  // and notStored is left out.
  EXPECT_EQ(Format("{0}", Sample{.Id = 7, .Flag = true, .Price = 3.99F}),
            "Sample : Id = 7, Name = , Flag = True, Ticks = 0, Price = 3.99, Share = 0");
}

TEST(SyncBase, ConvertsValuesAndTellsLivingWatchersOfRealChanges) {
  Watched record;
  Mortal first;
  Mortal second;
  QStringList heard;
  for (const auto& [owner, name] : {std::pair{&first, "first"}, {&second, "second"}}) {
    record.RegisterPropertyChanged(owner, "Count", [&heard, name](const QVariant& from, const QVariant& to) {
      heard.append(Format("{0} {1}>{2}", name, from.toInt(), to.toInt()));
    });
  }

  // The text is converted to the column's int first, so both watchers hear 0>42, in the order they
  // registered.
  record.OnSyncOne(0, "42");
  // The value is the same after conversion, so nobody is told.
  record.OnSyncOne(0, 42);
  record.OnSyncOne(1, "1");
  // The copy changes its own Count from 42 to 1, but the watchers of the original hear nothing of
  // it.
  Watched(record).OnSyncOne(0, 1);
  record.UnRegisterPropertyChanged(&first, "Count");
  record.OnSyncOne(0, 43);
  // An owner whose life has ended is skipped without having unregistered, so the change to 44 goes
  // unheard.
  second.EndLife();
  record.OnSyncOne(0, 44);

  EXPECT_THAT(heard, ElementsAre("first 0>42", "second 0>42", "second 42>43"));
  EXPECT_TRUE(record.Flag);
  EXPECT_THROW(record.OnSyncOne(2, 1), std::out_of_range);
}

TEST_F(Sql, ValuesComeBackUnchangedAndNeverChangeAStatement) {
  int id = 0;
  // Besides quotes and non-ASCII text, "007" would lose its zeros if it were ever treated as a
  // number.
  for (const char* name : {"", "'x'", "Größe 🐝", "007", "x' OR '1'='1", "'); DROP TABLE Sample; --"}) {
    // 1LL << 60 needs a 64-bit column, and 0.1F must survive the way through SQLite's double and
    // back to compare equal.
    const Sample row{.Id = ++id, .Name = name, .Flag = true, .Ticks = 1LL << 60, .Price = 0.1F, .Share = 0.1};
    ASSERT_TRUE(database.InsertT(row));
    EXPECT_EQ(database.SelectTbyId<Sample>(id), row);
    EXPECT_THAT(database.SelectArrayT<Sample>({{"Name", "=", name}}), ElementsAre(row));
  }
  EXPECT_FALSE(database.ValueExists("Sample", "Id` = `Id` OR `Id", 99));
  // SQLite can take an unknown double-quoted name for a text literal. The comparison would then be
  // 'NoColumn' = 'NoColumn' and hold for any row.
  EXPECT_FALSE(database.ValueExists("Sample", "NoColumn", "NoColumn"));
  EXPECT_THROW(database.SelectArrayT<Sample>({{"Id", "> 0 OR Id =", 1}}), std::invalid_argument);
}

TEST_F(Sql, ReadsFlagsOfEveryStorageClassAndIgnoresSurplusColumns) {
  database.DropTable("Sample");
  // Columns without a declared type have no affinity, so SQLite keeps each bound value in its own
  // storage class.
  database.Exec("CREATE TABLE Sample(a, b, c, d, e, f, surplus)");
  // The rule is not "anything but zero": 1.5 counts as true and 2 does not. Text is judged apart
  // from numbers, so "1" is false although the integer 1 is true.
  const std::pair<QVariant, bool> cases[] = {{"TRUE", true}, {1, true},      {1.5, true},
                                             {2, false},     {"yes", false}, {"1", false}};
  for (const auto& [stored, flag] : cases) {
    database.DeleteAllT<Sample>();
    database.Exec("INSERT INTO Sample VALUES(1, NULL, ?, 0, 0, 0, 'more')", {stored});
    EXPECT_THAT(database.SelectArrayT<Sample>(), ElementsAre(Sample{.Id = 1, .Flag = flag}))
        << qPrintable(stored.toString());
  }
}

TEST_F(Sql, KeepsTheStoredOrderEvenWithAnIndexOnTheKey) {
  // Without a fixed order SQLite may walk this index for the range query below and return 2, 5, 5
  // instead of the stored 5, 2, 5.
  database.Exec("CREATE INDEX byId ON Sample(Id)");
  database.InsertAllT<Sample>({{.Id = 5, .Name = "first"}, {.Id = 2}, {.Id = 9}, {.Id = 5, .Name = "second"}});

  EXPECT_THAT(database.SelectArrayT<Sample>({{"Id", ">", 0}, {"Id", "<", 9}}),
              ElementsAre(HasId(5), HasId(2), HasId(5)));
  // Of two rows with the same key the dictionary keeps the first.
  EXPECT_EQ(database.SelectDictT<Sample>().at(5).Name, "first");
  EXPECT_THAT(database.SelectTByIndex<Sample>(1), testing::Optional(HasId(2)));

  // Positions count the rows that are there, not the row ids that deleted rows used.
  database.Exec("DELETE FROM Sample WHERE Id = 5");
  EXPECT_THAT(database.SelectTByIndex<Sample>(0), testing::Optional(HasId(2)));
  EXPECT_THAT(database.SelectTByIndex<Sample>(1), testing::Optional(HasId(9)));
  // Two rows are left, so position 2 is past the end; like a negative position it yields no row.
  EXPECT_FALSE(database.SelectTByIndex<Sample>(2));
  EXPECT_FALSE(database.SelectTByIndex<Sample>(-1));
}

TEST_F(Sql, UpdatesInsertsAndDeletesByKey) {
  // Changing no row still counts as success, and the missing row is not inserted.
  EXPECT_TRUE(database.UpdateT(Sample{.Id = 1}));
  EXPECT_FALSE(database.SelectTbyId<Sample>(1));

  // Both second offers update in place: Id 2 is not doubled, and Id 1 takes the name "new" while
  // staying ahead of Id 2.
  for (const Sample& row : {Sample{.Id = 1}, {.Id = 2}, {.Id = 2}, {.Id = 1, .Name = "new"}, {.Id = 3}}) {
    EXPECT_TRUE(database.UpdateOrInsert(row));
  }
  EXPECT_TRUE(database.DeleteT(Sample{.Id = 3}));
  EXPECT_THAT(database.SelectArrayT<Sample>(), ElementsAre(Sample{.Id = 1, .Name = "new"}, Sample{.Id = 2}));
}

TEST_F(Sql, AFailedTransactionLeavesNothing) {
  database.Exec("CREATE UNIQUE INDEX byId ON Sample(Id)");
  // The third row breaks the unique index, and the two rows before it must go as well.
  EXPECT_FALSE(database.InsertAllT<Sample>({{.Id = 1}, {.Id = 2}, {.Id = 1}}));
  const auto throwing = [&]() -> bool {
    // This batch succeeds by itself inside the outer transaction, yet its row must vanish when the
    // exception leaves that transaction.
    database.InsertAllT<Sample>({{.Id = 3}});
    throw std::runtime_error("halfway");
  };
  EXPECT_THROW(database.Transaction(throwing), std::runtime_error);

  EXPECT_TRUE(database.InsertAllT<Sample>({{.Id = 4}}));
  EXPECT_THAT(database.SelectArrayT<Sample>(), ElementsAre(HasId(4)));
}

TEST_F(Sql, FieldExistsComparesWholeNames) {
  EXPECT_TRUE(database.FieldExists("Sample", "Ticks"));
  // "Tick" is part of a column name, "Sample" and "TEXT" are words that a search through the
  // table's CREATE text could hit, and "%" is a wildcard of LIKE.
  for (const char* name : {"Tick", "Sample", "TEXT", "%"}) EXPECT_FALSE(database.FieldExists("Sample", name)) << name;
}

TEST_F(Sql, AColumnIsAddedOnlyToATableThatIsThere) {
  const Column& ticks = LayoutOf<Sample>().columns[3];
  database.DropTable("Sample");
  EXPECT_TRUE(database.AlterAddColumn("Sample", ticks, 5)) << "nothing to migrate";
  EXPECT_FALSE(database.TableExists("Sample"));

  database.Exec("CREATE TABLE Sample(Id INTEGER)");
  database.Exec("INSERT INTO Sample VALUES(1)");
  EXPECT_TRUE(database.AlterAddColumn("Sample", ticks, 5));
  // The column exists by now, so the call succeeds without touching it, and the old row keeps the
  // default 5 rather than 6.
  EXPECT_TRUE(database.AlterAddColumn("Sample", ticks, 6));
  EXPECT_EQ(database.SelectColumn("SELECT Ticks FROM Sample").value().value(0).toInt(), 5);

  database.CloseDb();
  EXPECT_FALSE(database.AlterAddColumn("Sample", ticks)) << "a database that cannot be asked is no missing table";
}

TEST_F(Sql, AReadOfAMissingTableSaysSo) {
  Mortal owner;
  QStringList lines;
  EngineLog::Listen(&owner, [&lines](LogLevel, const QString& line) { lines << line; });
  // The table exists and is merely empty, which must not be logged as missing.
  EXPECT_TRUE(database.SelectArrayT<Sample>({{"Id", "=", 1}}).empty());
  EXPECT_FALSE(lines.contains("No such table : Sample"));

  database.DropTable("Sample");
  EXPECT_TRUE(database.SelectArrayT<Sample>().empty());
  EXPECT_FALSE(database.SelectTbyId<Sample>(1));
  EXPECT_EQ(lines.count("No such table : Sample"), 2);
}

TEST_F(Sql, AClosedConnectionFailsQuietly) {
  database.CloseDb();
  EXPECT_TRUE(database.InsertAllT<Sample>({})) << "no rows ask nothing of the database";
  EXPECT_FALSE(database.UpdateOrInsert(Sample{}));
  EXPECT_FALSE(database.DeleteAllT<Sample>());
  // No value at all, as opposed to an empty list of tables.
  EXPECT_FALSE(database.TableNames());
  // A connection that cannot be checked is not reported as damaged.
  EXPECT_FALSE(database.IsDamaged());
  EXPECT_TRUE(database.SelectArrayT<Sample>().empty());
}

TEST_F(Sql, RawStatementsWriteReadAndCheckTheirArguments) {
  ASSERT_TRUE(database.Insert("Sample", {1, "a", true, 5, 0.5, 0.25}));
  ASSERT_TRUE(database.Insert("Sample", {2, "b", false, 6, 1.5, 0.5}));
  EXPECT_TRUE(database.Update("Sample", "Name", "it's", "Id", 1));
  // The last argument is condition text that matches row 2 alone. Afterwards both rows have Flag
  // set, which the SelectObject call below relies on.
  EXPECT_TRUE(database.UpdateMultiValue("Sample", {"Ticks", "Flag"}, {9, true}, "Id > 1"));
  EXPECT_EQ(database.SelectSingleObject("Name", "Sample", "Id", 1), QVariant("it's"));
  EXPECT_FALSE(database.SelectSingleObject("Name", "Sample", "Id", 3));
  // One joining word stands between two conditions: Id >= 1 AND Flag = 1. Three conditions would
  // need two words.
  EXPECT_EQ(database.SelectObject("Ticks", "Sample", {"Id", "Flag"}, {">=", "="}, {1, 1}, {"AND"}),
            (std::vector<QVariantList>{{5}, {9}}));
  // The rows come in table order, not in the order of the values 2 and 1.
  EXPECT_THAT(database.SelectArrayT<Sample>({"Id", "Id"}, {"=", "="}, {2, 1}, {"OR"}), ElementsAre(HasId(1), HasId(2)));
  EXPECT_THAT(database.SelectArrayT<Sample>("Ticks = 9"), ElementsAre(HasId(2)));
  // Columns can be named by position too: 0 is Id, so this asks for Id < 2.
  EXPECT_THAT(database.SelectArrayT<Sample>(std::vector<int>{0}, {"<"}, {2}), ElementsAre(HasId(1)));
  EXPECT_EQ(database.SelectDictT_S<Sample>().at("2").Ticks, 9);
  EXPECT_THAT(database.SelectTbySqlCommand<Sample>("SELECT * FROM Sample WHERE Ticks > 5"),
              testing::Optional(HasId(2)));
  // Position 3 is Ticks, and 5 is the value of the first row.
  EXPECT_THAT(database.SelectTByKeyValue<Sample>(3, 5), testing::Optional(HasId(1)));
  EXPECT_TRUE(database.ValueExists("SELECT 1 FROM Sample WHERE Flag = 1"));
  // Given a row, the value to look for comes from that row's column 0; the next call passes the
  // value itself.
  EXPECT_TRUE(database.ValueExists<Sample>(Sample{.Id = 2}, 0));
  EXPECT_FALSE(database.ValueExists<Sample>(QVariant(7), 0));
  // Writes column 1, Name, to the row whose Id is 2. The Ticks of 0 in the row passed here must
  // not replace the stored 9.
  EXPECT_TRUE(database.UpdateTByKeyValue(1, Sample{.Id = 2, .Name = "only"}));
  EXPECT_EQ(database.SelectTbyId<Sample>(2).value().Ticks, 9) << "the other columns stay";
  EXPECT_TRUE(database.FieldExists<Sample>(5));
  EXPECT_FALSE(database.FieldExists<Sample>(6));
  EXPECT_TRUE(database.Delete("Sample", "Ticks", ">", 5));
  EXPECT_THAT(database.SelectArrayT<Sample>(), ElementsAre(HasId(1)));

  // Two fields with one value, and no fields at all, are both refused by exception instead of
  // returning false.
  EXPECT_THROW(database.UpdateMultiValue("Sample", {"Ticks", "Flag"}, {1}, "Id = 1"), std::invalid_argument);
  EXPECT_THROW(database.UpdateMultiValue("Sample", {}, {}, "Id = 1"), std::invalid_argument);
  EXPECT_THROW(database.SelectObject("Id", "Sample", {"Id", "Id"}, {"=", "="}, {1, 2}, {}), std::invalid_argument);
  EXPECT_THROW(database.SelectArrayT<Sample>({"Id", "Id"}, {"=", "="}, {1, 2}, {"; DROP"}), std::invalid_argument);
  EXPECT_THROW(database.UpdateTByKeyValue(6, Sample{}), std::out_of_range);
  EXPECT_THROW(database.SelectTByKeyValue<Sample>(-1, 0), std::out_of_range);
  try {
    database.UpdateMultiValue("Sample", {"Ticks"}, {1, 2}, "Id = 1");
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Number of field can not matched value.");
  }
  try {
    database.SelectObject("Id", "Sample", {"Id"}, {"="}, {}, {});
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Parameter length does not match.");
  }
}

TEST_F(Sql, MigrationsAddTheColumnsInTheirWrittenForm) {
  database.Exec("CREATE TABLE Old(Id INTEGER)");
  database.Exec("INSERT INTO Old VALUES(1)");
  EXPECT_TRUE(database.AlterAddColumn("Old", "Level", SQLite3DataType::Integer));
  EXPECT_TRUE(
      database.AlterAddColumnWithDefaultInt("Old", "State", SQLite3DataType::Integer, SQLite3Constraint::Default, 3));
  EXPECT_TRUE(
      database.AlterAddColumnWithDefaultString("Old", "Count", SQLite3DataType::Text, SQLite3Constraint::Default, "0"));
  EXPECT_TRUE(
      database.AlterAddColumnWithDefaultInt("Old", "State", SQLite3DataType::Integer, SQLite3Constraint::Default, 4))
      << "a column that is there stays as it is";
  // sqlite_master holds the CREATE text, which SQLite extends with each added column, so this
  // shows exactly how the columns were written. State appears once, with its first default.
  EXPECT_EQ(
      database.SelectColumn("SELECT sql FROM sqlite_master WHERE name = 'Old'").value(),
      QVariantList{"CREATE TABLE Old(Id INTEGER, `Level` Integer, `State` Integer DEFAULT 3, `Count` Text DEFAULT 0)"});
  EXPECT_EQ(database.SelectColumn("SELECT Level IS NULL, State, Count FROM Old").value(), QVariantList{1});
  // The default is written as a bare 0, but the Text affinity of the column makes it read back as
  // "0".
  EXPECT_EQ(database.SelectColumn("SELECT Count FROM Old").value(), QVariantList{"0"});
}

TEST_F(Sql, ACloseThatSQLiteRefusesKeepsTheConnection) {
  Mortal owner;
  QStringList lines;
  EngineLog::Listen(&owner, [&lines](LogLevel, const QString& line) { lines << line; });
  auto* handle = static_cast<sqlite3*>(database.Handle());
  sqlite3_stmt* outside = nullptr;
  // An unfinalised statement prepared outside the wrapper makes sqlite3_close answer SQLITE_BUSY.
  ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT 1", -1, &outside, nullptr), SQLITE_OK);
  database.CloseDb();
  EXPECT_TRUE(database.IsOpen());
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.back().startsWith("Busy\n")) << qPrintable(lines.back());
  // The refused close must leave a connection that still works, not merely one that reports itself
  // open.
  EXPECT_TRUE(database.InsertT(Sample{.Id = 1}));

  sqlite3_finalize(outside);
  database.CloseDb();
  EXPECT_FALSE(database.IsOpen());
  EXPECT_EQ(database.Handle(), nullptr);
}

TEST_F(Sql, ExecOfAQueryThatYieldsARowIsAFailure) {
  Mortal owner;
  QStringList lines;
  EngineLog::Listen(&owner, [&lines](LogLevel, const QString& line) { lines << line; });
  // Needed for the failure below: on an empty table the query would yield no row.
  database.InsertT(Sample{.Id = 1});
  EXPECT_FALSE(database.Exec("SELECT * FROM Sample"));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines.front().startsWith("SELECT * FROM Sample\nError: ")) << qPrintable(lines.front());
}

// The cache holds one row for an id, of the table that was read first, and the first row offered stays.
TEST(ConfigPool, KeepsOneRowForAnIdWhateverItsTable) {
  ConfigPool pool;
  const EventConfig event{.ID = 5};
  const LevelConfig level{.Id = 5};
  pool.InsertConfig(5, &event);
  pool.InsertConfig(5, &level);
  EXPECT_EQ(pool.SelectConfigById<EventConfig>(5)->ID, 5);
  // The id is taken by an event row, so the level row was not stored, and asking for the other
  // type gives nothing rather than a miscast row.
  EXPECT_FALSE(pool.SelectConfigById<LevelConfig>(5));

  // A null is remembered as "no such row" and blocks later offers for this id until DeleteConfig
  // frees it.
  pool.InsertConfig<EventConfig>(7, nullptr);
  pool.InsertConfig(7, &event);
  EXPECT_FALSE(pool.SelectConfigById<EventConfig>(7)) << "none was offered first";
  pool.DeleteConfig(7);
  pool.InsertConfig(7, &event);
  EXPECT_TRUE(pool.SelectConfigById<EventConfig>(7));
  pool.ClearPool();
  EXPECT_FALSE(pool.SelectConfigById<EventConfig>(5));
}

}  // namespace
}  // namespace zg
