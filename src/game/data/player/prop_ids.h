#pragma once

namespace zg {

// The items that are no ordinary props. The ids of those are in ConfigData.

inline constexpr int kRemoveAdsId = 10024;
/// A credit goes to the wheel.
inline constexpr int kFreeSpinId = 5000001;

/// These only stand in reward lists; a credit does nothing.
inline constexpr int kLevelsGainedId = 5000002;
inline constexpr int kBadgePointsId = 5000003;
inline constexpr int kVictoryPointsId = 5000004;

}  // namespace zg
