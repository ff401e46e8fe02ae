#pragma once

#include <optional>

#include "game/data/config/level_tables.h"
#include "game/data/config/theme_tables.h"
#include "game/data/config_data.h"

namespace zg {

/// What the level-complete panel shows of a finished level: the way to the chapter gift (every ten endless levels in
/// endless mode) and the way to the next theme. Build it after the level has been booked.
struct GameSucceedParam {
  static constexpr int ENDLESS_LEVEL_REWARD_LEVEL_COUNT = 10;
  static constexpr int ENDLESS_LEVEL_REWARD_ID = ConfigData::GOLD_ID;  ///< Coins.
  static constexpr int ENDLESS_LEVEL_REWARD_COUNT = 25;

  /// `isNewMainLevel`: it was the player's newest main level or an endless level, as it was before the booking.
  /// A daily puzzle and a replayed main level fill no progress.
  GameSucceedParam(const LevelConfig& levelConfig, bool isNewMainLevel);

  [[nodiscard]] bool themeRewardCanCollect() const { return themeToCollect.has_value(); }

  LevelConfig levelConfig;
  bool isNewMainLevel = false;
  bool isEndlessLevel = false;
  int levelRewardBeforeValue = 0;
  int levelRewardCurrentValue = 0;
  int levelRewardTotalLevelCount = 0;
  int levelRewardID = 0;
  int levelRewardCount = 0;
  bool levelRewardCanCollect = false;
  int themeRewardBeforeValue = 0;
  int themeRewardCurrentValue = 0;
  int themeRewardTotalLevelCount = 0;
  bool themeRewardIsCollected = false;
  std::optional<ThemeConfig> themeToCollect;  ///< The theme that this very level unlocks.

 private:
  void FillLevelReward();
  void FillThemeReward();
};

}  // namespace zg
