#pragma once

#include <QString>

#include "game/core/singleton.h"
#include "game/data/player/prop_from.h"

namespace zg {

/// Keeps the props that are not counted but work until a moment on the device's clock. Setting the clock back gains
/// nothing: the time left never grows between two reads.
class TimeLimitPropManager : public Singleton<TimeLimitPropManager> {
 public:
  static QString RemainSecondsKey(int propId);
  static QString ExpireTimeKey(int propId);

  /// Also brings the stored values up to date.
  int GetRemainSeconds(int propId);
  bool HasTimeLimitProp(int propId) { return GetRemainSeconds(propId) > 0; }

  /// For `PlayerData::AddProp`, which reports the credit: `from` is not used here.
  void AddProp(int propId, int minutes, PropFrom from);
};

}  // namespace zg
