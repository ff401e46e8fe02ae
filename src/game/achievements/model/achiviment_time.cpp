/*
 * Turns the configuration's and records' texts into UTC times and seconds, and back. Parsers of
 * configuration text return nothing for a malformed one, while a record's time always yields a
 * value, so its callers need no check.
 */
#include "game/achievements/model/achiviment_time.h"

#include <QStringList>
#include <QTimeZone>

#include "game/core/game_manager.h"

namespace zg::AchivimentTime {
namespace {

std::optional<qint64> ParseWhole(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  if (!ok || value < 0) return std::nullopt;
  return value;
}

}  // namespace

// "1.12:00:00" is 1 day and 12 hours, (24 + 12) * 3600 = 129600 seconds. Hours may exceed 23, but
// minutes and seconds stop at 59. "-1" is refused too, so callers test for it beforehand.
std::optional<qint64> ParseDurationSeconds(const QString& text) {
  QString rest = text.trimmed();
  qint64 days = 0;
  if (const qsizetype point = rest.indexOf('.'); point >= 0) {
    const auto whole = ParseWhole(rest.left(point));
    if (!whole) return std::nullopt;
    days = *whole;
    rest = rest.mid(point + 1);
  }
  const QStringList parts = rest.split(':');
  if (parts.size() != 3) return std::nullopt;
  const auto hours = ParseWhole(parts[0]);
  const auto minutes = ParseWhole(parts[1]);
  const auto seconds = ParseWhole(parts[2]);
  if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59) return std::nullopt;
  return ((days * 24 + *hours) * 60 + *minutes) * 60 + *seconds;
}

// "1:00:00;-1;0:30:00" gives 5400, and an empty text gives 0.
std::optional<qint64> SumDurationSeconds(const QString& text) {
  qint64 sum = 0;
  for (const QString& piece : text.split(';', Qt::SkipEmptyParts)) {
    if (piece.trimmed() == "-1") continue;
    const auto seconds = ParseDurationSeconds(piece);
    if (!seconds) return std::nullopt;
    sum += *seconds;
  }
  return sum;
}

std::optional<QDateTime> ParseConfigTime(const QString& text) {
  // The date and the time apart: a whole QDateTime is parsed in local time, which asks the system for the zone on
  // every call, and the mission rows are read many times a frame.
  const QStringList parts = text.trimmed().split(' ', Qt::SkipEmptyParts);
  if (parts.isEmpty() || parts.size() > 2) return std::nullopt;
  QDate date;
  for (const char* format : {"yyyy/M/d", "yyyy-M-d"}) {
    if (date = QDate::fromString(parts[0], QLatin1String(format)); date.isValid()) break;
  }
  // A date alone means midnight at its start.
  const QTime time = parts.size() == 2 ? QTime::fromString(parts[1], QStringLiteral("H:m:s")) : QTime(0, 0);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time, QTimeZone::utc());
}

QDateTime ParseRecordTime(const QString& text) {
  QDateTime time = QDateTime::fromString(text.trimmed(), kRecordFormat);
  if (!time.isValid()) return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
  // The text was parsed as local time. Setting the zone keeps the clock reading and only relabels
  // it, whereas toUTC() would shift it by the device's offset.
  time.setTimeZone(QTimeZone::utc());
  return time;
}

QString ToRecordText(const QDateTime& time) { return time.toUTC().toString(kRecordFormat); }

QDateTime Now() { return GameManager::Instance().ServerTime().toUTC(); }

}  // namespace zg::AchivimentTime
