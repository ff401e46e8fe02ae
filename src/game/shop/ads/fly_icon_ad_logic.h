/*
 * Declares an ADLogic rule that combines public, tunable limits with private counters for the day
 * and the current level, and holds the icon's node.
 */
#pragma once

#include <QDateTime>

#include "engine/scene/node.h"
#include "game/data/config/ad_tables.h"
#include "game/data/config_data.h"
#include "game/shop/ads/ad_logic.h"

namespace zg {

// Declared without its values, which is enough for OnReward to take one by value.
enum class AdAddress;

/// The flying icon that offers a free prop for a video during a level.
class FlyIconADLogic final : public ADLogic {
 public:
  void Init() override;
  void RefreshConfig(const ADConfig& row) override;
  void TryShowFlyIcon(double ecpm);
  void ShowFlyIcon();
  void OnClickFlyIcon();
  [[nodiscard]] int AppearedToday() const { return mAppearedTimesToday; }
  // Refers to the member itself, so the reference must not outlive this object.
  [[nodiscard]] const Node& Icon() const { return mFlyIcon; }

  int propID = ConfigData::HINT_ID1;
  int conditionPropCount = 0;
  int conditionGoldCount = 100;
  int conditionSwipeWrongCount = 3;
  int appearMaxTimes = 10;
  int playMaxTimes = 10;
  int ECPM = 60;

 private:
  void OnReward(AdAddress address);

  int mAppearedTimesToday = 0;
  int mPlayedTimesToday = 0;
  QDateTime mLastAppearTime;
  int mCurrentPlayLevel = 0;
  bool mCurrentLevelAppeared = false;
  bool mShowByECPM = false;
  Node mFlyIcon;
};

}  // namespace zg
