#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/daily_tables.h"

namespace zg {

/// The gift for a player who comes back: the time away on the server clock, from losing focus (or from the last look
/// that found nothing due), against the rows of ReturnRewardConfig.
class ReturnRewardManager : public Singleton<ReturnRewardManager> {
 public:
  static constexpr int NotificationID = 101;

  void Init();
  /// The gift due now, if any; without one the time away starts again.
  std::optional<ReturnRewardConfig> GetCanReceiveConfig();
  void ReceiveReward(const ReturnRewardConfig* row);
  /// The shortest absence that would earn a gift still to be had; 0 for none.
  [[nodiscard]] int GetLeastReceiveTime() const;
  /// The smallest positive `offlineTime` of the rows that apply; 0 for none.
  static int LeastReceiveTime(const std::vector<ReturnRewardConfig>& rows,
                              const std::function<bool(const ReturnRewardConfig&)>& applies);
  void NotifyReturnReward() const;
  void OnFocusChanged(bool focus);
  void LoadReceivedRewardIDs();
  void GetPlayerLeaveTime();
  [[nodiscard]] int PlayerLeaveSeconds() const { return mPlayerLeaveSeconds; }
  [[nodiscard]] const std::vector<int>& ReceivedRewardIDs() const { return mReceivedRewardIDs; }

 private:
  [[nodiscard]] bool Applies(const ReturnRewardConfig& row) const;
  void RestartTimeAway();

  std::vector<ReturnRewardConfig> mConfigs;
  std::vector<int> mReceivedRewardIDs;
  int mPlayerLeaveSeconds = 0;
  bool isInit = false;
};

}  // namespace zg
