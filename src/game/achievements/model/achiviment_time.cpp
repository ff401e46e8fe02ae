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
  static const QStringList kFormats = {"yyyy/M/d H:m:s", "yyyy/M/d", "yyyy-M-d H:m:s", "yyyy-M-d"};
  const QString trimmed = text.trimmed();
  for (const QString& format : kFormats) {
    QDateTime time = QDateTime::fromString(trimmed, format);
    if (time.isValid()) {
      time.setTimeZone(QTimeZone::utc());
      return time;
    }
  }
  return std::nullopt;
}

QDateTime ParseRecordTime(const QString& text) {
  QDateTime time = QDateTime::fromString(text.trimmed(), kRecordFormat);
  if (!time.isValid()) return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
  time.setTimeZone(QTimeZone::utc());
  return time;
}

QString ToRecordText(const QDateTime& time) { return time.toUTC().toString(kRecordFormat); }

QDateTime Now() { return GameManager::Instance().ServerTime().toUTC(); }

}  // namespace zg::AchivimentTime
