/*
 * Keeps two stored values for each time-limited prop: the seconds left at the last update and the
 * moment of expiry. A read compares the expiry with the device's clock and takes the smaller of
 * the two results, then writes it back. Adding time starts from such a read, so both values are
 * always rewritten together from a current remainder.
 */
#include "game/data/player/time_limit_prop_manager.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

bool CheckIsTimeLimited(int propId) {
  if (CommonMethod::IsTimeLimitProp(propId)) return true;
  Log::Error(Format("{0} is not time limit prop!", propId));
  return false;
}

void StoreExpiry(int propId, int secondsFromNow) {
  DataManager::Instance().SetString(TimeLimitPropManager::ExpireTimeKey(propId),
                                    DeviceClock::Now().addSecs(secondsFromNow).toString(CommonMethod::DATETIME_FORMAT));
}

}  // namespace

QString TimeLimitPropManager::RemainSecondsKey(int propId) { return Format("TimeLimitPropRemainSeconds{0}", propId); }

QString TimeLimitPropManager::ExpireTimeKey(int propId) { return Format("TimeLimitPropExpireTime{0}", propId); }

int TimeLimitPropManager::GetRemainSeconds(int propId) {
  if (!CheckIsTimeLimited(propId)) return 0;
  DataManager& data = DataManager::Instance();
  const int stored = data.GetInt(RemainSecondsKey(propId), 0);
  if (stored <= 0) return 0;
  const QString expiry = data.GetString(ExpireTimeKey(propId), {});
  if (expiry.isEmpty()) return 0;

  // Whole seconds, cut toward zero: 900 ms left counts as expired.
  const qint64 left =
      DeviceClock::Now().msecsTo(CommonMethod::TryParseDateTime(expiry, CommonMethod::DATETIME_FORMAT)) / 1000;
  if (left <= 0) {
    data.SetInt(RemainSecondsKey(propId), 0);
    data.SetString(ExpireTimeKey(propId), {});
    return 0;
  }
  // With 600 stored and the clock set back an hour, `left` is about 4200; the expiry is moved to
  // 600 seconds from now.
  if (left > stored) {  // The clock went back.
    StoreExpiry(propId, stored);
    return stored;
  }
  if (left < stored) data.SetInt(RemainSecondsKey(propId), static_cast<int>(left));
  return static_cast<int>(left);
}

void TimeLimitPropManager::AddProp(int propId, int minutes, PropFrom /*from*/) {
  if (!CheckIsTimeLimited(propId)) return;
  // Worked in 64 bits and held within 0 and the int maximum: 90 seconds left plus 2 minutes gives
  // 210, and a large negative amount ends at 0.
  const auto total = static_cast<int>(
      std::clamp<qint64>(GetRemainSeconds(propId) + qint64{minutes} * 60, 0, std::numeric_limits<int>::max()));
  DataManager::Instance().SetInt(RemainSecondsKey(propId), total);
  StoreExpiry(propId, total);
}

}  // namespace zg
