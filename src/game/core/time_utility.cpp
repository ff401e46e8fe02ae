#include "game/core/time_utility.h"

#include "engine/base/text.h"
#include "game/data/data_manager.h"

namespace zg {

QString TimeUtility::GetLimitTimeDesc(qint64 seconds) {
  constexpr int kDaysHoursMinutes = 20029;
  return Format(DataManager::Instance().SelectDescribeById(kDaysHoursMinutes), seconds / 86400, seconds / 3600 % 24,
                seconds / 60 % 60);
}

}  // namespace zg
