#pragma once

#include <QString>

#include "engine/base/json.h"

namespace zg {

struct DailyLevelDayLocalData;
struct MedalOwned;

/// The daily puzzles' module of the cloud copy: single values under "DailyData", and one text a played day.
class DailySyncHelper {
 public:
  static void UpdateDailyData(const QString& path, const Json& value);
  static void UpdateDailyDayData(const DailyLevelDayLocalData& day);
};

/// The treasure chest's module of the cloud copy.
struct PersonalTreasureChestSyncData {
  int CurrentId = 0;
  int CurrentProgress = 0;
  int CurrentProgressLength = 0;
};

class PersonalTreasureChestSyncHelper {
 public:
  static void UpdatePersonalTreasureChestData(const PersonalTreasureChestSyncData& data);
};

/// The achievements' module of the cloud copy.
class AchivimentSyncHelper {
 public:
  static void UpdateMedalOwnedData(const MedalOwned& medal);
};

/// The daily gift's record of the cloud copy.
struct DailyRewardSyncData {
  QString LastSignTime;
  int TotalSignCount = 1;
  int IsGetDailyReward = 0;
};

class DailyRewardSyncHelper {
 public:
  static void UpdateDailyReward(const DailyRewardSyncData& data);
  /// "UserData/DailyReward/IsGetDailyReward" alone.
  static void UpdateIsGetDailyReward(int value);
};

}  // namespace zg
