#pragma once

#include <QDateTime>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "game/data/config/ad_tables.h"
#include "game/data/config_data.h"
#include "game/data/player/prop_local_data.h"

namespace zg {

enum class AdAddress;
struct FinishLevelParam;

/// Why the interstitial rule let one through.
enum class ShowInterReason { Time = 0, Level = 1 };

/// Stored times of the advertising counters. A missing or broken text reads as 1970-01-01.
namespace ad_time {
QDateTime Read(const QString& key);
void Write(const QString& key, const QDateTime& time);
/// Whether `recorded` lies on an earlier date of the device's clock than now.
bool IsNewDay(const QDateTime& recorded);
QDateTime Now();
}  // namespace ad_time

/// Base of the six rules: the configuration row of the player's segment, or the built-in defaults.
class ADLogic : public Mortal {
 public:
  virtual ~ADLogic() = default;
  virtual void Init() {}
  virtual void RefreshConfig(const ADConfig& row) = 0;
};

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
  bool configApplied_ = false;
};

/// The shop video that pays coins.
class ShopVideoADLogic final : public ADLogic {
 public:
  void Init() override;
  void RefreshConfig(const ADConfig& row) override;
  [[nodiscard]] bool CanShowShopVideo() const;
  [[nodiscard]] int WatchedTimesToday() const { return watchedToday_; }

  bool showShopVideo = true;
  int shopVideoUnlockLevel = 10;
  int shopVideoGoldCount = 25;
  float shopVideoIntervalTime = 300;
  int shopVideoMaxCount = 20;

 private:
  void OnReward(AdAddress address);

  int watchedToday_ = 0;
  QDateTime last_;
};

/// The free-gift video of the level screen, whose gifts go round the table.
class TVVideoADLogic final : public ADLogic {
 public:
  void Init() override;
  void RefreshConfig(const ADConfig& row) override;
  [[nodiscard]] bool CanShowTVIcon() const;
  [[nodiscard]] bool TimesFinish() const { return count_ >= TVVideoMaxCount; }
  /// Credits the next gift and gives it; none without a table.
  std::optional<PropLocalData> GetReward();

  int unlockLevel = 5;
  int TVVideoMaxCount = 5;

 private:
  void OnReward(AdAddress address);

  int count_ = 0;
  QDateTime last_;
};

/// The flying icon that offers a free prop for a video during a level.
class FlyIconADLogic final : public ADLogic {
 public:
  void Init() override;
  void RefreshConfig(const ADConfig& row) override;
  void TryShowFlyIcon(double ecpm);
  void ShowFlyIcon();
  void OnClickFlyIcon();
  [[nodiscard]] int AppearedToday() const { return mAppearedTimesToday; }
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

/// The banner, from its unlock level on.
class BannerADLogic final : public ADLogic {
 public:
  void RefreshConfig(const ADConfig& row) override { bannerUnlockLevel = row.BannerBeginLevel; }
  [[nodiscard]] bool CanShowBanner() const;

  int bannerUnlockLevel = 10;
};

}  // namespace zg
