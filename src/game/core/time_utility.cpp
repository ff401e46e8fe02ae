/*
 * Fills a game-data text with a split-up number of seconds, and measures how far the server's
 * clock is past a written date.
 */
#include "game/core/time_utility.h"

#include "engine/base/text.h"
#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"

namespace zg {

QString TimeUtility::GetLimitTimeDesc(qint64 seconds) {
  constexpr int kDaysHoursMinutes = 20029;
  // Each part drops what the larger ones hold, and spare seconds are lost: 93784 gives 1, 2 and 3.
  return Format(DataManager::Instance().SelectDescribeById(kDaysHoursMinutes), seconds / 86400, seconds / 3600 % 24,
                seconds / 60 % 60);
}

std::optional<qint64> TimeUtility::GetTime(const QString& text) {
  std::optional<QDateTime> date = CommonMethod::ParseDateTime(text, CommonMethod::DATETIME_FORMAT);
  // Tried only when the first format fails.
  if (!date) date = CommonMethod::ParseDateTime(text, "M/d/yyyy HH:mm:ss");
  if (!date) {
    Log::Error(Format("Not a date: {0}", text));
    return std::nullopt;
  }
  return date->secsTo(GameManager::Instance().ServerTime());
}

}  // namespace zg
