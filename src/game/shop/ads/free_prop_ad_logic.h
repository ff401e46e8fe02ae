#pragma once

#include <QDateTime>
#include <vector>

#include "game/data/config/ad_tables.h"
#include "game/shop/ads/ad_logic.h"

namespace zg {

enum class AdAddress;

/// The free use of a prop that the player cannot afford, for a video.
class FreePropADLogic final : public ADLogic {
 public:
  void Init() override;
  void RefreshConfig(const ADConfig& row) override;
  [[nodiscard]] bool CanShowFreePropPanel(int propId) const;

  int limitLevel = 40099;
  int limitTimes = 10;
  std::vector<int> mExcludeProps;

 private:
  void OnReward(AdAddress address);

  int mWatchedTimesToday = 0;
  QDateTime mLastWatchTime;
};

}  // namespace zg
