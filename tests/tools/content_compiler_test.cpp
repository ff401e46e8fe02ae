/*
 * Runs the built content_compiler as a separate process on small tables written into a temporary
 * folder, then judges it by its messages, its exit code and the Static.db it leaves there. A test
 * first writes its .tsv files, then calls Compile, and only after a success reads the rows back
 * through the game's own table types. So the table syntax, the calendar rules and the checks are
 * tested together with the database that the game's code reads.
 */
#include <gmock/gmock.h>

#include <QProcess>
#include <QTemporaryDir>

#include "engine/base/environment.h"
#include "engine/base/text.h"
#include "game/core/files/file_utils.h"
#include "game/core/files/md5_utility.h"
#include "game/data/config/event_tables.h"
#include "game/data/config/general_tables.h"
#include "game/data/sql/sqlite3_operate.h"

namespace zg {
namespace {

using testing::HasSubstr;

// Sources, assets and results share one temporary folder. GoogleTest makes a new fixture for each
// test, so no table or database carries over from one to the next.
class ContentCompiler : public testing::Test {
 protected:
  /// In `text` a "~" stands for a tab.
  void Write(const QString& path, QString text) {
    FileUtils::CreateTextFile(folder.filePath(path), text.replace('~', '\t'));
  }

  /// The messages, which are none exactly when it succeeds.
  std::string Compile() {
    QProcess compiler;
    compiler.start(Environment::ShareDir() + "/../../bin/content_compiler",
                   {folder.filePath("content"), folder.filePath("assets"), folder.path()});
    EXPECT_TRUE(compiler.waitForFinished());
    const std::string messages = compiler.readAllStandardError().toStdString();
    // Output and exit code must agree: a message with exit code 0 fails the test, and so does a
    // silent failure.
    EXPECT_EQ(compiler.exitCode(), messages.empty() ? 0 : 1);
    return messages;
  }

  template <class Row>
  std::vector<Row> Rows() {
    return SQLite3Operate(folder.filePath("Static.db"), SQLite3OpenFlags::ReadOnly).SelectArrayT<Row>();
  }

  QTemporaryDir folder;
};

TEST_F(ContentCompiler, GathersATableFromSeveralFeatures) {
  // The default names every column that begins with Path, so it also fills Path_DE and
  // Path_French. The comment and the blank line make no rows, and the last row leaves its first
  // cell empty.
  Write("content/a/UISystemConfig.tsv", "# pages\nMaskAlpha~Name~CanBack\n@default Path* none\n0.5~Zoo~true\n\n~007\n");
  // The doubled backslash puts a backslash and an n into the file, which the compiler turns into a
  // line break inside the cell. The # after it starts no comment, and the space at the end is
  // kept.
  Write("content/b/UISystemConfig.more.tsv", "Name~Path\nAbc~Größe {0}\\n#2 \n");
  ASSERT_EQ(Compile(), "");

  const auto rows = Rows<UISystemConfig>();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(
      ToText(rows[0]),
      ToText(UISystemConfig{
          .Name = "Zoo", .Path = "none", .CanBack = true, .MaskAlpha = 0.5, .Path_DE = "none", .Path_French = "none"}));
  // The name is text, so its leading zeros survive.
  EXPECT_EQ(rows[1].Name, "007");
  // The default of the first file does not reach into the second: Path_DE and Path_French stay as
  // the row type sets them.
  EXPECT_EQ(ToText(rows[2]), ToText(UISystemConfig{.Name = "Abc", .Path = "Größe {0}\n#2 "}));
  EXPECT_TRUE(FileUtils::LoadTextFileByPath(folder.filePath("SQLite3Version"))
                  .contains(MD5Utility::GetFileMD5(folder.filePath("Static.db")) + "  Static.db\n"));
}

TEST_F(ContentCompiler, CalendarRulesLeaveNoGapUpToTheEndOf2036) {
  Write("content/a/WheelConfig.tsv",
        "Id~startTime~endTime~price~showItems\n@list cost 10~20~30\n@list prize a,1~b,2\n"
        "@every 2 weeks from 2025-12-29\n${n + 1}~${start}~${end}~${cost * 2}~${prize}&${prize[n - 1]}\n@end\n");
  ASSERT_EQ(Compile(), "");

  const auto wheels = Rows<WheelConfig>();
  // 288 periods of 14 days are 4032 days, which lead from 2025-12-29 to 2037-01-12. The last wheel
  // still starts in 2036, on December 29, and runs over the end of the year.
  ASSERT_EQ(wheels.size(), 288);
  EXPECT_EQ(wheels.front().startTime, "2025/12/29 00:00:00");
  EXPECT_EQ(wheels.back().endTime, "2037/1/12 00:00:00");
  for (size_t i = 1; i < wheels.size(); ++i) ASSERT_EQ(wheels[i].startTime, wheels[i - 1].endTime);
  EXPECT_EQ(wheels[4].Id, 5);
  // A list is used in turn and starts again at its end. For n = 4 the cost is entry 4 mod 3 = 1,
  // which is 20, and doubled it gives 40.
  EXPECT_EQ(wheels[4].price, 40);
  // At n = 0 the index n - 1 is -1, which wraps round to the last prize, b,2.
  EXPECT_EQ(wheels[0].showItems, "a,1&b,2");
}

TEST_F(ContentCompiler, WorksOutMonthsEasterAndNestedRules) {
  Write("content/a/ConstantConfig.tsv",
        "Id~Value\n@every month\n${year * 100 + month}~${start:yyyy/M} has ${days}, up to ${end - 1s}\n@end\n"
        "@every easter\n@for day 1 2\n${year * 10 + day}~${start + (day - 1) * 1d + 12h}\n@end\n@end\n");
  ASSERT_EQ(Compile(), "");

  std::map<int, QString> values;
  for (const auto& row : Rows<ConstantConfig>()) values[row.Id] = row.Value;
  // Eleven years, 2026 to 2036, give 132 months and 22 Easter days. The map would merge equal
  // keys, so the count also shows that the two rules share no Id.
  EXPECT_EQ(values.size(), 11 * 12 + 11 * 2);
  // The end of a period is the first moment after it, so one second less is still February 29.
  EXPECT_EQ(values[202802], "2028/2 has 29, up to 2028/2/29 23:59:59");
  EXPECT_EQ(values[20261], "2026/4/5 12:00:00");
  // Easter Sunday of 2027 is March 28. Day 2 adds one day and twelve hours, which gives noon on
  // Monday.
  EXPECT_EQ(values[20272], "2027/3/29 12:00:00");
  EXPECT_EQ(values[20351], "2035/3/25 12:00:00");
}

TEST_F(ContentCompiler, NamesTheFileAndLineOfAFaultAndWritesNothing) {
  Write("assets/UI/Medal/Star.svg", "");
  Write("content/a/LanguageConfig.tsv", "Id\n5\n");
  // These rows must compile. The second has no NameId and an Icon without a picture, and passes
  // with Type 1, whereas Moon below is refused with Type 7.
  Write("content/a/ItemConfig.tsv", "Id~NameId~Type~Icon\n1~5~7~Star\n2~~1~NoMedal\n");
  Write("content/a/Checks.tsv", FileUtils::LoadTextFileByPath(ZG_SOURCE_DIR "/content/core/Checks.tsv"));
  const struct {
    const char* table;
    const char* text;
    const char* message;
  } cases[] = {
      {"Itemconfig", "Id", "1: error: unknown table Itemconfig"},
      {"ItemConfig", "#\nId~Prize", "2: error: ItemConfig has no column \"Prize\""},
      {"ItemConfig", "Id~Price\n3~1,5", "2: error: Price: \"1,5\" is not a number"},
      {"ItemConfig", "Id\n3000000000", "2: error: Id: \"3000000000\" is not a number"},
      {"ItemConfig", "Id\n3~4", "2: error: the row has more cells"},
      {"ItemConfig", "Price\n3", "2: error: the row has no Id"},
      {"ItemConfig", "Id\n02", "2: error: the key 2 is already used at"},
      {"ItemConfig", "Id~NameId\n3~6", "2: error: NameId: 6 is not in LanguageConfig"},
      {"ItemConfig", "Id~Type~Icon\n3~7~Moon", "2: error: Icon: there is no assets/UI/Medal/Moon"},
      {"ItemConfig", "Id\n@every day\n${n + 3}", "2: error: this rule has no @end"},
      {"ItemConfig", "Id\n@every 0 days\n@end", "2: error: not a calendar rule"},
      {"ItemConfig", "Id\n${n}", "2: error: \"n\" is neither a number nor a known name"},
      {"ItemConfig", "Id\n${1 / 0}", "2: error: division by zero"},
      {"UISystemConfig", "Name~CanBack\nA~yes", "2: error: CanBack: \"yes\" is not a flag"},
      {"UISystemConfig", "Name~Path\nA~UI/Medal/Star", "2: error: Path: there is no assets/UI/Medal/Star.qml"},
      {"WheelConfig", "Id~giftItems\n1~1,50&2,9_3,1", "2: error: giftItems: 3 is not in ItemConfig"},
      {"WheelConfig", "Id~endTime\n1~2027/2/29 00:00:00", "2: error: endTime: \"2027/2/29 00:00:00\" is not a date"},
      {"Checks", "Table~Column~Kind\nItemConfig~Icon~song", "2: error: unknown Kind"},
  };
  for (const auto& [table, text, message] : cases) {
    const QString path = Format("content/b/{0}.tsv", table);
    Write(path, text);
    EXPECT_THAT(Compile(), HasSubstr(path.toStdString() + ':' + message));
    QFile::remove(folder.filePath(path));
  }
  // This has to come before the last Compile, which succeeds and writes the database. That success
  // also shows that the faults came from the added files alone.
  EXPECT_FALSE(QFile::exists(folder.filePath("Static.db")));
  EXPECT_EQ(Compile(), "");
}

}  // namespace
}  // namespace zg
