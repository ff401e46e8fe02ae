/*
 * Reads the installation time from its stored text and counts whole days from it.
 */
#include "game/analytics/install_days.h"

#include "game/core/common_method.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player_database.h"

namespace zg {

QString InstallTimeText() { return DataManager::Instance().GetString(PlayerDatabase::kInstallTimeKey); }

QDateTime InstallTime() { return CommonMethod::TryParseDateTime(InstallTimeText(), ConfigData::TIME_TYPE_S); }

int WholeDaysBetween(const QDateTime& from, const QDateTime& to) {
  constexpr qint64 kSecondsPerDay = 86400;
  // Integer division drops the part of a day, towards zero: 47 hours give 1, and 23 hours
  // backwards give 0.
  return static_cast<int>(from.secsTo(to) / kSecondsPerDay);
}

int WholeDaysSinceInstall(const QDateTime& now) { return WholeDaysBetween(InstallTime(), now); }

}  // namespace zg
