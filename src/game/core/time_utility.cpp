#include "game/core/time_utility.h"

#include "game/core/local_language.h"

namespace zg {

QString TimeUtility::GetLimitTimeDesc(qint64 seconds) {
  constexpr int kDaysHoursMinutesText = 20029;
  // PENDING(core): DataManager::SelectDescribeById
  return LocalLanguage::Item(kDaysHoursMinutesText, seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60);
}

}  // namespace zg
