/*
 * Feeds the static helpers of CommonMethod and GameTools with literal input and compares their
 * results, so most tests need neither a running game nor shared state. Much of the input is
 * malformed on purpose, because the helpers answer it with a fallback such as zero, an empty list
 * or GameManager::Zero(). An exception is expected in one place, the format text that lacks an
 * argument.
 */
#include "game/core/common_method.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "game/core/game_manager.h"
#include "game/core/game_tools.h"
#include "game/data/player/prop_local_data.h"

namespace zg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CommonMethod, BadNumbersReadAsZero) {
  // Six pieces give six numbers: blanks and a plus sign are accepted, while an empty piece, a
  // fraction or a value beyond 32 bits keeps its place as 0.
  EXPECT_THAT(CommonMethod::TryParseListInt(" -7 &&+2&1.5&99999999999&", '&'), ElementsAre(-7, 0, 2, 0, 0, 0));
  EXPECT_THAT(CommonMethod::TryParseListInt("", '&'), IsEmpty());
  EXPECT_EQ(CommonMethod::TryParseLong("99999999999"), 99999999999);
  EXPECT_EQ(CommonMethod::TryParseDouble("2.5"), 2.5);
  EXPECT_EQ(CommonMethod::TryParseDouble("nan"), 0);
}

TEST(CommonMethod, WritesPairsInTheOrderOfTheInvariantCulture) {
  // The map itself would yield B and Z before a and b, so the order has to come from
  // ParseToString. The pairs with an empty key or an empty value are left out.
  const std::map<QString, QString> pairs{{"b", "2"}, {"B", "3"}, {"a", "1"}, {"", "x"}, {"c", ""}, {"Z", "4"}};
  EXPECT_EQ(CommonMethod::ParseToString(pairs), "{a:1,b:2,B:3,Z:4}");
}

TEST(CommonMethod, CutsTheExtensionOffAPath) {
  const struct {
    const char* path;
    // Backslashes turn into slashes, and the cut is made at the last dot of the last segment; the
    // dot in a.b/c belongs to a folder and stays.
    const char* cut;
  } kCases[] = {{"a\\b/c.txt", "a/b/c"}, {"c.txt", "c"}, {"a/b.c.txt", "a/b.c"}, {"a.b/c", "a.b/c"}};
  for (const auto& each : kCases)
    EXPECT_EQ(CommonMethod::GetFilePathWithoutExtension(each.path), each.cut) << each.path;
  EXPECT_EQ(CommonMethod::GetText("{0}/{1} {{x}}", 3, "10"), "3/10 {x}");
  EXPECT_THROW(CommonMethod::GetText("{1}", 3), std::invalid_argument);
}

TEST(CommonMethod, EmptiesAFolderAndKeepsIt) {
  QTemporaryDir root;
  ASSERT_TRUE(QDir(root.path()).mkpath("inner/deeper"));
  for (const char* name : {"file.txt", "inner/deeper/more.txt"}) {
    QFile file(root.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  CommonMethod::DelectDir(root.path());
  EXPECT_TRUE(QDir(root.path()).exists());
  EXPECT_TRUE(QDir(root.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(CommonMethod, ReadsPropLists) {
  const auto both = ElementsAre(PropLocalData(10010, 100), PropLocalData(10002, 2));
  // The entry without a comma is skipped, and the third number of the last one is ignored.
  EXPECT_THAT(CommonMethod::ParsePropListString("10010,100&bad&10002,2,9"), both);
  EXPECT_THAT(CommonMethod::ParsePropString("10010,10002", "100,2", ','), both);
  // Two ids with one count give no list at all, not a shorter one.
  EXPECT_THAT(CommonMethod::ParsePropString("10010,10002", "100", ','), IsEmpty());
}

TEST(CommonMethod, ReadsOnlyDatesOfExactlyTheFormat) {
  const QString format = "yyyy/M/d HH:mm:ss";
  // The hour that German summer time skips.
  const QDateTime skipped(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC);
  EXPECT_EQ(CommonMethod::TryParseDateTime("2026/3/29 02:30:00", format), skipped);
  EXPECT_EQ(CommonMethod::TryParseDateTime("2026/03/29 02:30:00", format), skipped);
  EXPECT_EQ(CommonMethod::DateTimeToShortString(skipped), "03/29/2026");
  // Month and day may have one or two digits, but the hour needs two and the year four. A trailing
  // blank, a missing time or an impossible day also gives Zero.
  for (const char* text : {"", "2026/3/29 2:30:00", "2026/2/30 02:30:00", "2026/3/29 24:00:00", "2026-3-29 02:30:00",
                           "2026/3/29 02:30:00 ", "26/3/29 02:30:00", "2026/3/29"}) {
    EXPECT_EQ(CommonMethod::TryParseDateTime(text, format), GameManager::Zero()) << text;
  }
}

TEST(CommonMethod, TellsTheKindsOfLevelApart) {
  EXPECT_FALSE(CommonMethod::IsDailyLevel(100000));
  EXPECT_TRUE(CommonMethod::IsDailyLevel(100001));
  EXPECT_TRUE(CommonMethod::IsDailyLevel(9000000));
  EXPECT_FALSE(CommonMethod::IsDailyLevel(9000001));
  EXPECT_TRUE(CommonMethod::IsEndlessLevel(9000001));
}

TEST(CommonMethod, RoundsPricesToCents) {
  // 4.99F is stored slightly below 4.99, so cutting off the exact product would give 498. 0.125F
  // is exact, and its 12.5 cents become 12.
  for (const auto& [price, cents] : {std::pair{0.99F, 99}, {2.99F, 299}, {4.99F, 499}, {0.125F, 12}}) {
    EXPECT_EQ(CommonMethod::GetCentCout(price), cents);
  }
}

TEST(CommonMethod, SelectsWithoutRepeats) {
  std::vector source{1, 2, 3, 4, 5};
  std::vector picked = CommonMethod::SelectFrom(source, 2);
  // The first call took its two picks out of the source. Asking for all three that are left
  // returns them in order and leaves the source as it is.
  EXPECT_EQ(CommonMethod::SelectFrom(source, 3), source);
  ASSERT_EQ(source.size(), 3);
  picked.insert(picked.end(), source.begin(), source.end());
  EXPECT_THAT(picked, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

TEST(CommonMethod, TurnsHtmlIntoText) {
  // Tags must go before the entities are decoded, or the c in angle brackets would be lost as a
  // tag. The number in square brackets disappears with its brackets.
  EXPECT_EQ(CommonMethod::ClearHtmlSymbols("<p>a&#160;b &#60;c&#62;&#91;1&#93;&#8201;d</p>"), "a b <c> d");
}

TEST(GameTools, FormatsTheTimeLeft) {
  // From 86400 seconds on the text has days and hours: 86700 is one day and 300 seconds, hence no
  // full hour. Negative time shows as zero.
  for (const auto& [seconds, text] :
       {std::pair{86700, "1d 0h"}, {86399, "23:59:59"}, {65, "00:01:05"}, {-3, "00:00:00"}}) {
    EXPECT_EQ(GameTools::FormatLeftTime(seconds), text);
  }
}

TEST(GameTools, EscapesTheTextsOfItsJson) {
  EXPECT_EQ(GameTools::dic2json({{"z", "a\"b\\"}, {"a", "ü"}}), R"({"z":"a\"b\\","a":"ü"})");
}

}  // namespace
}  // namespace zg
