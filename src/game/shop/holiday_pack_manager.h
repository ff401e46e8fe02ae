#pragma once

#include <vector>

#include "game/core/scene_singleton.h"
#include "game/data/config/shop_tables.h"

namespace zg {

/// Offers the holiday packs: each kind of holiday once, inside its window.
class HolidayPackManager : public SceneSingleton<HolidayPackManager> {
  Q_OBJECT

 public:
  static constexpr auto kShownKey = "HolidayPackBundle";

  void Init();
  /// `levelId` is the level's id.
  void ShowHolidayPackBundle(bool isLevelStart, int levelId);

 private:
  void Load();

  std::vector<int> showedHolidayTypes;
  std::vector<HolidayPackConfig> holidayPackConfigs;
};

}  // namespace zg
