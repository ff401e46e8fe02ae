// The rank lists' bounds follow from the game's own content: this reads them from the compiled databases.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <map>

#include "backend/tournament/rank_values.h"
#include "engine/base/environment.h"

namespace zg::backend {
namespace {

/// The rows of a query on a shipped database, each a list of its columns as text.
std::vector<QStringList> Rows(const QString& file, const char* sql) {
  sqlite3* connection = nullptr;
  const QByteArray path = (Environment::ShareDir() + "/" + file).toUtf8();
  EXPECT_EQ(sqlite3_open_v2(path.constData(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path.data();
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
  std::vector<QStringList> rows;
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    QStringList row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
      row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  sqlite3_close(connection);
  return rows;
}

TEST(RankBounds, TheHighestLevelIsTheLastMainLevelOfTheShippedLevels) {
  const std::vector<QStringList> rows =
      Rows("LevelConfig.db", "SELECT MAX(LevelId) FROM LevelConfig WHERE LevelId < 10001");
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0][0].toLongLong(), RankValues::kShippedMainLevels);
}

TEST(RankBounds, TheHighestBadgePointsAreAllThatTheMedalsPayWhileTheCalendarRuns) {
  std::map<QString, std::int64_t> points;
  for (const QStringList& row : Rows("Static.db", "SELECT Id, Param1 FROM ItemConfig"))
    points[row[0]] = row[1].toLongLong();

  std::int64_t total = 0;
  int loginMissions = 0;
  for (const QStringList& row :
       Rows("Static.db", "SELECT BadgeReward, BadgeAmount, loginDays FROM AchievementConfig")) {
    const std::int64_t worth = points[row[0]];
    if (row[2] != "-1") {
      // The login medal is open-ended: each stage [day, medals, ...] pays fewer medals than it takes days.
      ++loginMissions;
      int previousDay = 0;
      const QRegularExpression stage(R"(\[(\d+),(\d+),\d+\])");
      for (auto match = stage.globalMatch(row[2]); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        const int day = next.captured(1).toInt();
        EXPECT_LE(next.captured(2).toInt(), std::max(day - previousDay, 1)) << row[2].toStdString();
        previousDay = day;
      }
      total += worth * QDate(2026, 1, 1).daysTo(QDate(2037, 1, 1));
    } else if (row[1] != "-1") {
      for (const QString& amount : row[1].split(';')) total += worth * amount.toLongLong();
    }
  }
  EXPECT_EQ(loginMissions, 1);
  EXPECT_EQ(total, RankValues::kMaxBadgePoints);
}

}  // namespace
}  // namespace zg::backend
