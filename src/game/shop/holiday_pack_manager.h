#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Offers the holiday packs.
class HolidayPackManager : public Singleton<HolidayPackManager> {
 public:
  void Init();
  /// `levelId` is the row's `Id`.
  void ShowHolidayPackBundle(bool isLevelStart, int levelId);
};

}  // namespace zg
