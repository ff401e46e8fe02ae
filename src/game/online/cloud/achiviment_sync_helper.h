#pragma once

#include <QString>
#include <vector>

namespace zg {

struct MedalOwned;
struct PlayerAchivimentData;

/// The achievements' module of the cloud copy: one record for each mission ever opened, one for each medal.
struct AchivimentSyncData {
  struct Progress {
    int MissionId = 0;
    QString FinishedFlag;
    int LoginDays = 0;
    QString CompleteTime;
    QString ConditionStr;
    int stage = 0;
    int CompleteNum = 0;
    int RewardedNum = 0;
  };
  struct Medal {
    int Id = 0;
    int Count = 0;
    QString Extral;
    QString PickTime;
  };
  std::vector<Progress> progresses;
  std::vector<Medal> medals;
};

/// Queues the achievements' records for the cloud copy.
class AchivimentSyncHelper {
 public:
  static void UpdateAchivimentProgressData(int id, const PlayerAchivimentData& record);
  static void UpdateMedalOwnedData(const MedalOwned& medal);
};

}  // namespace zg
