/*
 * Checks how C++ values become SQLite text and come back: literals, arrays, column values, and the
 * statements that create tables. An array is stored as one text whose separators mark its levels,
 * and reading splits it by the same separators. A small table in a database held in memory takes
 * such values through a full round trip. The final test compares the enumerations of the
 * configuration columns with the layouts of their tables, so that the two cannot drift apart.
 */
#include "game/data/sql/convert_type_utility.h"

#include <gmock/gmock.h>

#include "engine/base/engine_log.h"
#include "engine/base/lifetime.h"
#include "game/data/config/config_enums.h"
#include "game/data/records/player_prefs_data.h"
#include "game/data/records/purcher_data.h"
#include "game/data/sql/sql_text.h"
#include "game/data/sql/sqlite3_operate.h"

namespace zg {
namespace {

using testing::ElementsAre;

TEST(ConvertTypeUtility, MakesLiteralsThatKeepEveryQuote) {
  // The second field is the wanted type; left empty, the value's own type decides. Text is quoted
  // with each inner quote doubled, so it'abc becomes 'it''abc', and a missing value becomes ''.
  // For a bool, True and a 1 between blanks count as true, but yes does not. Numbers stand without
  // quotes, also when they arrive as text and an int is wanted.
  const struct {
    QVariant value;
    QMetaType type;
    QString literal;
  } cases[] = {
      {{}, {}, "''"},
      {"", {}, "''"},
      {"it'abc", {}, "'it''abc'"},
      {"'x'", {}, "'''x'''"},
      {true, {}, "1"},
      {"True", QMetaType::fromType<bool>(), "1"},
      {" 1 ", QMetaType::fromType<bool>(), "1"},
      {"yes", QMetaType::fromType<bool>(), "0"},
      {QChar(u'\''), {}, "''''"},
      {-42, {}, "-42"},
      {0.1, {}, "0.1"},
      {"7", QMetaType::fromType<int>(), "7"},
      {QVariantList{1, 2, 3}, {}, "'1|2|3'"},
  };
  for (const auto& [value, type, literal] : cases) {
    EXPECT_EQ(ConvertTypeUtility::ChangeType(value, type), literal) << qPrintable(value.toString());
  }
}

TEST(ConvertTypeUtility, ArraysOfUpToThreeLevelsGoToTextAndBack) {
  const std::vector<int> one{1, 2, 3};
  const std::vector<std::vector<int>> two{{1, 2}, {3}};
  const std::vector<std::vector<std::vector<int>>> three{{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
  EXPECT_EQ(ConvertTypeUtility::ArrayToString(one), "1|2|3");
  EXPECT_EQ(ConvertTypeUtility::ArrayToString(two), "1|2&3");
  // The separators run from the inside out: | between numbers, & between lists, @ between groups
  // of lists. Here 1|2&3|4 is the first of two groups.
  EXPECT_EQ(ConvertTypeUtility::ArrayToString(three), "1|2&3|4@5|6&7|8");
  EXPECT_EQ(ConvertTypeUtility::StringToArray<std::vector<int>>("1|2|3"), one);
  EXPECT_EQ(ConvertTypeUtility::StringToArray<std::vector<std::vector<int>>>("1|2&3"), two);
  EXPECT_EQ(ConvertTypeUtility::StringToArray<std::vector<std::vector<std::vector<int>>>>("1|2&3|4@5|6&7|8"), three);
  // Blanks inside an element belong to it; only the separator splits.
  EXPECT_EQ(ConvertTypeUtility::StringToArray<std::vector<QString>>("a b|c"), (std::vector<QString>{"a b", "c"}));
  EXPECT_EQ(ConvertTypeUtility::StringToArray<std::vector<double>>("0.5|2"), (std::vector<double>{0.5, 2}));
  EXPECT_EQ(ConvertTypeUtility::StringToArray<std::vector<bool>>("True|0|1"), (std::vector<bool>{true, false, true}));
  // An empty text answers no value, which is not the same as an empty vector.
  EXPECT_FALSE(ConvertTypeUtility::StringToArray<std::vector<int>>(""));

  Mortal owner;
  QStringList lines;
  // The listener writes into a local list, so it is tied to an owner that ends with the test.
  EngineLog::Listen(&owner, [&lines](LogLevel, const QString& line) { lines << line; });
  const auto wrap = [](const QVariant& inner) { return QVariant(QVariantList{inner}); };
  // Four wraps make four levels, one more than there are separators for. Neither direction throws:
  // writing answers an empty text, reading answers no value, and each logs its own line.
  EXPECT_EQ(ConvertTypeUtility::ArrayToString(wrap(wrap(wrap(wrap(1)))).toList()), "");
  EXPECT_FALSE(ConvertTypeUtility::StringToArray<std::vector<std::vector<std::vector<std::vector<int>>>>>("1"));
  EXPECT_THAT(lines, ElementsAre("NOT SUPPORT!", "Not support."));
}

TEST(ConvertTypeUtility, ConvertsTextsToTheTypesOfColumns) {
  EXPECT_EQ(ConvertTypeUtility::ChangeSyncType("42", QMetaType::fromType<int>()), 42);
  EXPECT_EQ(ConvertTypeUtility::ChangeSyncType("1", QMetaType::fromType<bool>()), true);
  EXPECT_EQ(ConvertTypeUtility::ChangeSyncType("False", QMetaType::fromType<bool>()), false);
  // A text that is not recognised as true, such as on, becomes false and raises no error.
  EXPECT_EQ(ConvertTypeUtility::ChangeSyncType("on", QMetaType::fromType<bool>()), false);
  EXPECT_EQ(ConvertTypeUtility::ChangeSyncType("2.5", QMetaType::fromType<double>()), 2.5);
  // Ä takes two bytes in UTF-8, and the closing zero is part of the result. The length of 3 has to
  // be given, or QByteArray would stop before that zero.
  EXPECT_EQ(ConvertTypeUtility::StringToUTF8Bytes("Ä"), QByteArray("\xC3\x84\0", 3));
}

// A table made for this test, with column types that need converting: lists of one and two levels,
// a short integer and a single character. The columns are created in the order in which they are
// declared here.
struct Arrays {
  ZG_TABLE(Arrays);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(std::vector<int>, Steps);
  ZG_COLUMN(std::vector<std::vector<int>>, Grid);
  ZG_COLUMN(qint16, Small);
  ZG_COLUMN(QChar, Letter);

  // Lets the test compare a whole row with the one read back, field by field.
  bool operator==(const Arrays&) const = default;
};

TEST(ConvertTypeUtility, ArrayColumnsAreStoredAsTheirText) {
  // SQLite keeps this database in memory, so each run starts without tables and leaves no file
  // behind.
  SQLite3Operate database(":memory:", SQLite3OpenFlags::ReadWriteCreate);
  ASSERT_TRUE(database.CreateTable<Arrays>(false));
  const Arrays row{.Id = 1, .Steps = {1, 2, 3}, .Grid = {{1, 2}, {3}}, .Small = -3, .Letter = u'Ä'};
  ASSERT_TRUE(database.InsertT(row));
  // Joining the columns in SQL shows the text as it is stored. SelectTbyId converts it back, so a
  // mistake made in both directions would not show there.
  EXPECT_EQ(database.SelectColumn("SELECT Steps || ' ' || Grid FROM Arrays").value(), QVariantList{"1|2|3 1|2&3"});
  EXPECT_EQ(database.SelectTbyId<Arrays>(1), row);
  // Both list columns and the character become TEXT, and the short integer becomes INTEGER like
  // any other whole number.
  EXPECT_EQ(CreateTableStatement(LayoutOf<Arrays>()),
            "CREATE TABLE `Arrays`(`Id` INTEGER , `Steps` TEXT , `Grid` TEXT , `Small` INTEGER , `Letter` TEXT )");
}

TEST(ColumnTexts, CreateTablesWithTheConstraintsOfTheirKeys) {
  EXPECT_EQ(CreateTableStatement(LayoutOf<PlayerPrefsData>()),
            "CREATE TABLE `PlayerPrefsData`(`PrefsKey` TEXT , `NumValue` REAL , `TextValue` TEXT )");
  EXPECT_EQ(CreateTableStatement(LayoutOf<ConstantConfig>()),
            "CREATE TABLE `ConstantConfig`(`Id` INTEGER UNIQUE NOT NULL , `Value` TEXT )");
  EXPECT_EQ(ColumnDefinition(LayoutOf<PurcherData>().columns.front()), "`Id` INTEGER AUTOINCREMENT ");

  // The flags are bits that add up: 12 is 4 + 8 and gives the unique and not-null constraints, and
  // 15 adds the key and the automatic number. 16 lies outside these four and yields nothing. The
  // two texts differ in wording, order and blanks, and both are compared exactly.
  const struct {
    int flags;
    QString attribute;
    QString migration;
  } cases[] = {
      {0, "", ""},
      {16, "", ""},
      {12, "UNIQUE NOT NULL ", " Unique  NotNull"},
      {15, "PRIMARY KEY AUTOINCREMENT UNIQUE NOT NULL ", " PrimaryKey  Unique  AutoIncrement  NotNull"},
  };
  for (const auto& [flags, attribute, migration] : cases) {
    EXPECT_EQ(SQLite3ConstraintAttribute(flags).Text(), attribute) << flags;
    EXPECT_EQ(SQLite3Utility::ConvertSQLite3ConstraintToStr(static_cast<SQLite3Constraint>(flags)), migration) << flags;
  }
  EXPECT_EQ(ToName(SQLite3Result::Busy), "Busy");
  EXPECT_EQ(ToName(SQLite3Result::Done), "Done");
  EXPECT_EQ(ParameterMarks(3), "(?,?,?)");
  // No columns give an empty text, not a pair of empty brackets.
  EXPECT_EQ(ParameterMarks(0), "");
}

// Each configuration table has an enumeration of its columns, in their order.
TEST(ColumnTexts, TheColumnEnumerationsNameTheColumnsOfTheirTables) {
  // The macro builds the name of the list from the name of the table, so an entry cannot pair a
  // layout with the columns of another table.
  const std::vector<std::pair<const RowLayout*, QString>> enumerations = {
#define ZG_NAMES(name) {&LayoutOf<name>(), k##name##EnumNames}
      ZG_NAMES(ADConfig),
      ZG_NAMES(ADTVFreeGiftConfig),
      ZG_NAMES(ATTConfig),
      ZG_NAMES(ATTRewardConfig),
      ZG_NAMES(AchievementConfig),
      ZG_NAMES(AppRecommendConfig),
      ZG_NAMES(BadgeCaseStructure),
      ZG_NAMES(BadgeLevelConfig),
      ZG_NAMES(BattlePassConfig),
      ZG_NAMES(BattlePassRewardConfig),
      ZG_NAMES(ChapterConfig),
      ZG_NAMES(ChestConfig),
      ZG_NAMES(CompensateConfig),
      ZG_NAMES(ConstantConfig),
      ZG_NAMES(CrownConfig),
      ZG_NAMES(DPLevelConfig),
      ZG_NAMES(DPResConfig),
      ZG_NAMES(DailyGiftConfig),
      ZG_NAMES(DailyLevelRewardConfig),
      ZG_NAMES(DiscountConfig),
      ZG_NAMES(EndlessLevelDifficultyCurve),
      ZG_NAMES(EndlessLevelNameConfig),
      ZG_NAMES(EventConfig),
      ZG_NAMES(ExchangeConfig),
      ZG_NAMES(ExtraWordConfig),
      ZG_NAMES(FunctionConfig),
      ZG_NAMES(HeadFrameConfig),
      ZG_NAMES(HeadIconConfig),
      ZG_NAMES(HolidayPackConfig),
      ZG_NAMES(IPLocation),
      ZG_NAMES(IapConfig),
      ZG_NAMES(IceBreakConfig),
      ZG_NAMES(InterstitialConfig),
      ZG_NAMES(ItemConfig),
      ZG_NAMES(LanguageConfig),
      ZG_NAMES(LevelConfig),
      ZG_NAMES(LevelHintConfig),
      ZG_NAMES(LevelNameConfig),
      ZG_NAMES(LevelShuffleConfig),
      ZG_NAMES(LevelWordRateConfig),
      ZG_NAMES(Lexicon),
      ZG_NAMES(LoopPackConfig),
      ZG_NAMES(PersonalTreasureChestConfig),
      ZG_NAMES(PropConsumeTaskConfig),
      ZG_NAMES(ReturnRewardConfig),
      ZG_NAMES(SKAdConfig),
      ZG_NAMES(SeasonConfig),
      ZG_NAMES(ShopConfig),
      ZG_NAMES(ThemeConfig),
      ZG_NAMES(ThemeGeneratedLevelsConfig),
      ZG_NAMES(ThemeNames),
      ZG_NAMES(ThemeTextColorConfig),
      ZG_NAMES(TourRankConfig),
      ZG_NAMES(TournamentConfig),
      ZG_NAMES(TournamentSoloRewardsConfig),
      ZG_NAMES(UISystemConfig),
      ZG_NAMES(UserTrackConfig),
      ZG_NAMES(UserTypeConfig),
      ZG_NAMES(WheelConfig),
#undef ZG_NAMES
  };
  // The loop below cannot notice an entry that is missing from the list, so the number is checked
  // here. It has to be raised when a table is added.
  EXPECT_EQ(enumerations.size(), 59);
  // The loop compares names only. These two checks look at the numbers behind the enumerators,
  // which have to agree with the positions of the columns.
  EXPECT_EQ(static_cast<int>(ChestConfigEnum::chestIcon), LayoutOf<ChestConfig>().IndexOf("chestIcon"));
  EXPECT_EQ(static_cast<int>(LevelConfigEnum::Word20Reverse), 49);
  for (const auto& [layout, names] : enumerations) {
    QStringList columns;
    for (const Column& column : layout->columns) columns << column.name;
    // Comparing the lists as a whole also catches a column that is missing, added or swapped with
    // its neighbour, not just a misspelt one.
    EXPECT_EQ(names.split(", "), columns) << qPrintable(layout->table);
  }
}

}  // namespace
}  // namespace zg
