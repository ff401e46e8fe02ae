#include "game/analytics/install_days.h"

#include "game/core/common_method.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player_database.h"

namespace zg {

QString InstallTimeText() { return DataManager::Instance().GetString(PlayerDatabase::kInstallTimeKey); }

int WholeDaysSinceInstall(const QDateTime& now) {
  constexpr qint64 kSecondsPerDay = 86400;
  const QDateTime installed = CommonMethod::TryParseDateTime(InstallTimeText(), ConfigData::TIME_TYPE_S);
  return static_cast<int>(installed.secsTo(now) / kSecondsPerDay);
}

}  // namespace zg
