#pragma once

#include <QDateTime>

#include "game/data/config/ad_tables.h"
#include "game/shop/ads/ad_logic.h"

namespace zg {

struct FinishLevelParam;

/// Why the interstitial rule let one through.
enum class ShowInterReason { Time = 0, Level = 1 };

/// When an interstitial may show: once a day's cap is not reached, after enough time or enough levels.
class InterADLogic final : public ADLogic {
 public:
  void Init() override;
  void RefreshConfig(const ADConfig& row) override;
  bool CanShowInter();
  [[nodiscard]] int ShowTimesToday() const { return showTimesToday_; }
  [[nodiscard]] ShowInterReason Reason() const { return showInterReason_; }

  int interUnlockLevel = 15;
  float interIntervalTime = 300;
  int interIntervalLevel = 5;
  int interMaxCount = 20;

 private:
  void OnShow(bool isPassLevel);
  void OnFinishLevel(const FinishLevelParam& param);

  int showTimesToday_ = 0;
  ShowInterReason showInterReason_ = ShowInterReason::Level;
  int mCompleteLevelsSinceLastShow = 0;
  QDateTime mLastShowTime;
  bool mIsUnlocked = false;
};

}  // namespace zg
