#pragma once

#include <QDateTime>

namespace zg {

/// The moment of the first start, as the player's database keeps it.
QString InstallTimeText();

/// Counts spans of 24 hours, not dates.
int WholeDaysSinceInstall(const QDateTime& now);

}  // namespace zg
