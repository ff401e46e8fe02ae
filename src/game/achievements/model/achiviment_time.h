#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace zg {

/// The texts of time that missions store and read. All are on the server clock, in UTC.
namespace AchivimentTime {

inline constexpr auto kRecordFormat = "yyyy-MM-dd HH:mm:ss";

/// One stage's length, "h:mm:ss" with any number of hours, optionally after a number of days and a point
/// ("1.12:00:00"). None for any other text. The window test and the stage timing both read durations through this.
std::optional<qint64> ParseDurationSeconds(const QString& text);

/// The sum of the pieces of a ";"-joined duration text, "-1" pieces counting nothing. None when a piece is malformed.
std::optional<qint64> SumDurationSeconds(const QString& text);

/// A date-time of the configuration, "yyyy/M/d HH:mm:ss", also without the time or with "-" between the date's parts.
std::optional<QDateTime> ParseConfigTime(const QString& text);

/// A record's time; the minimum date when it does not read.
QDateTime ParseRecordTime(const QString& text);
QString ToRecordText(const QDateTime& time);

/// The server clock.
QDateTime Now();

}  // namespace AchivimentTime
}  // namespace zg
