#include "game/data/sql/sqlite3_operate.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/base/engine_log.h"
#include "engine/base/text.h"
#include "game/data/config/event_tables.h"
#include "game/data/config/level_tables.h"
#include "game/data/config/reserved_tables.h"
#include "game/data/sync_base.h"

namespace zg {
namespace {

using testing::ElementsAre;
using testing::Field;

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

struct Watched : SyncBase {
  ZG_RECORD(Watched);
  ZG_COLUMN(int, Count);
  ZG_COLUMN(bool, Flag);
};

auto HasId(int id) { return Field(&Sample::Id, id); }

class Sql : public testing::Test {
 protected:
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
  ASSERT_EQ(chest.IndexOf("chestIcon30"), 99);
  PersonalTreasureChestConfig row;
  chest.columns[99].Set(&row, "last");
  EXPECT_EQ(row.stages.back().chestIcon, "last");
}

TEST(RowLayout, DescribesARow) {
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

  record.OnSyncOne(0, "42");
  record.OnSyncOne(0, 42);
  record.OnSyncOne(1, "1");
  Watched(record).OnSyncOne(0, 1);
  record.UnRegisterPropertyChanged(&first, "Count");
  record.OnSyncOne(0, 43);
  second.EndLife();
  record.OnSyncOne(0, 44);

  EXPECT_THAT(heard, ElementsAre("first 0>42", "second 0>42", "second 42>43"));
  EXPECT_TRUE(record.Flag);
  EXPECT_THROW(record.OnSyncOne(2, 1), std::out_of_range);
}

TEST_F(Sql, ValuesComeBackUnchangedAndNeverChangeAStatement) {
  int id = 0;
  for (const char* name : {"", "'x'", "Größe 🐝", "007", "x' OR '1'='1", "'); DROP TABLE Sample; --"}) {
    const Sample row{.Id = ++id, .Name = name, .Flag = true, .Ticks = 1LL << 60, .Price = 0.1F, .Share = 0.1};
    ASSERT_TRUE(database.InsertT(row));
    EXPECT_EQ(database.SelectTbyId<Sample>(id), row);
    EXPECT_THAT(database.SelectArrayT<Sample>({{"Name", "=", name}}), ElementsAre(row));
  }
  EXPECT_FALSE(database.ValueExists("Sample", "Id` = `Id` OR `Id", 99));
  EXPECT_FALSE(database.ValueExists("Sample", "NoColumn", "NoColumn"));
  EXPECT_THROW(database.SelectArrayT<Sample>({{"Id", "> 0 OR Id =", 1}}), std::invalid_argument);
}

TEST_F(Sql, ReadsFlagsOfEveryStorageClassAndIgnoresSurplusColumns) {
  database.DropTable("Sample");
  database.Exec("CREATE TABLE Sample(a, b, c, d, e, f, surplus)");
  const std::pair<QVariant, bool> cases[] = {{"TRUE", true}, {1, true}, {1.5, true}, {2, false}, {"yes", false}};
  for (const auto& [stored, flag] : cases) {
    database.DeleteAllT<Sample>();
    database.Exec("INSERT INTO Sample VALUES(1, NULL, ?, 0, 0, 0, 'more')", {stored});
    EXPECT_THAT(database.SelectArrayT<Sample>(), ElementsAre(Sample{.Id = 1, .Flag = flag}))
        << qPrintable(stored.toString());
  }
}

TEST_F(Sql, KeepsTheStoredOrderEvenWithAnIndexOnTheKey) {
  database.Exec("CREATE INDEX byId ON Sample(Id)");
  database.InsertAllT<Sample>({{.Id = 5, .Name = "first"}, {.Id = 2}, {.Id = 9}, {.Id = 5, .Name = "second"}});

  EXPECT_THAT(database.SelectArrayT<Sample>({{"Id", ">", 0}, {"Id", "<", 9}}),
              ElementsAre(HasId(5), HasId(2), HasId(5)));
  EXPECT_EQ(database.SelectDictT<Sample>().at(5).Name, "first");
  EXPECT_THAT(database.SelectTByIndex<Sample>(1), testing::Optional(HasId(2)));

  // Positions count the rows that are there, not the row ids that deleted rows used.
  database.Exec("DELETE FROM Sample WHERE Id = 5");
  EXPECT_THAT(database.SelectTByIndex<Sample>(0), testing::Optional(HasId(2)));
  EXPECT_THAT(database.SelectTByIndex<Sample>(1), testing::Optional(HasId(9)));
  EXPECT_FALSE(database.SelectTByIndex<Sample>(2));
  EXPECT_FALSE(database.SelectTByIndex<Sample>(-1));
}

TEST_F(Sql, UpdatesInsertsAndDeletesByKey) {
  EXPECT_TRUE(database.UpdateT(Sample{.Id = 1}));
  EXPECT_FALSE(database.SelectTbyId<Sample>(1));

  for (const Sample& row : {Sample{.Id = 1}, {.Id = 2}, {.Id = 2}, {.Id = 1, .Name = "new"}, {.Id = 3}}) {
    EXPECT_TRUE(database.UpdateOrInsert(row));
  }
  EXPECT_TRUE(database.DeleteT(Sample{.Id = 3}));
  EXPECT_THAT(database.SelectArrayT<Sample>(), ElementsAre(Sample{.Id = 1, .Name = "new"}, Sample{.Id = 2}));
}

TEST_F(Sql, AFailedTransactionLeavesNothing) {
  database.Exec("CREATE UNIQUE INDEX byId ON Sample(Id)");
  EXPECT_FALSE(database.InsertAllT<Sample>({{.Id = 1}, {.Id = 2}, {.Id = 1}}));
  const auto throwing = [&]() -> bool {
    database.InsertAllT<Sample>({{.Id = 3}});
    throw std::runtime_error("halfway");
  };
  EXPECT_THROW(database.Transaction(throwing), std::runtime_error);

  EXPECT_TRUE(database.InsertAllT<Sample>({{.Id = 4}}));
  EXPECT_THAT(database.SelectArrayT<Sample>(), ElementsAre(HasId(4)));
}

TEST_F(Sql, FieldExistsComparesWholeNames) {
  EXPECT_TRUE(database.FieldExists("Sample", "Ticks"));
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
  EXPECT_TRUE(database.AlterAddColumn("Sample", ticks, 6));
  EXPECT_EQ(database.SelectColumn("SELECT Ticks FROM Sample").value().value(0).toInt(), 5);

  database.CloseDb();
  EXPECT_FALSE(database.AlterAddColumn("Sample", ticks)) << "a database that cannot be asked is no missing table";
}

TEST_F(Sql, AReadOfAMissingTableSaysSo) {
  Mortal owner;
  QStringList lines;
  EngineLog::Listen(&owner, [&lines](LogLevel, const QString& line) { lines << line; });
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
  EXPECT_FALSE(database.TableNames());
  EXPECT_FALSE(database.IsDamaged());
  EXPECT_TRUE(database.SelectArrayT<Sample>().empty());
}

}  // namespace
}  // namespace zg
