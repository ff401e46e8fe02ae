#pragma once

#include <QDateTime>

namespace zg {

/// The moment of the first start, as the player's database keeps it.
QString InstallTimeText();
/// The same read as a time; 1970-01-01 when the text does not read.
QDateTime InstallTime();

/// Counts spans of 24 hours, not dates.
int WholeDaysBetween(const QDateTime& from, const QDateTime& to);
int WholeDaysSinceInstall(const QDateTime& now);

}  // namespace zg
