#pragma once

#include <QPointer>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/analytics/event_params.h"
#include "game/analytics/hub/milestone_table.h"
#include "game/core/singleton.h"

namespace zg {

struct FindWordParam;

/// The analytics hub: counts what the player does, turns milestones into marketing events, and sends named events to
/// the outside services. No call fails or waits.
class StatisticsUtils : public Singleton<StatisticsUtils> {
 public:
  /// `host` runs the hub's frame tasks: the application's root component.
  void Init(Component& host);
  void StartTrack();

  void OnFocusChanged(bool focused);
  void OnTimer(int seconds);
  /// Right after `FinishLevel`, while `level` still counts as the one being played. The counts are not used.
  void OnFinshedLevel(int level, int wrongTimes = 0, int consumePropCount = 0);
  void OnBuyDaily(const QString& date);
  void FinishedWatchRewardVideo();
  void FinishedWatchInterVideo();

  /// To the data SDK and the host's analytics.
  void LogCustomEvent(const QString& name, const EventParams& params = {});
  /// To the host's analytics alone, from a frame task of the host that lasts one frame.
  void LogAppEvent(const QString& name);
  void LogAppEvent(const QString& name, const EventParams& params);
  /// To the channels that the table selects for `name`, or else to Firebase.
  void LogCustomEventForNewUser(const QString& name, const EventParams& params = {});
  void LogCustomEventToFB(const QString& name, const EventParams& params = {});
  void LogCustomEventToFB(const QString& name, float valueToSum, const EventParams& params = {});
  void LogPurchaseToFB(float amount, const QString& currency);
  void LogEventToFirebase(const QString& name, const QString& json);
  /// Always without the parameters.
  void LogCustomEventToAppsFlyer(const QString& name, const EventParams& params = {});

  /// The revenue milestones, by the preference key of their eCPM sum. Each has its channels in `logPlatform`.
  [[nodiscard]] const std::map<QString, std::vector<EventOutputAttribute>>& EcpmOutputEvents() const {
    return table_.ecpmOutputEvents;
  }

 private:
  enum class AdType { Interstitial = 0, Rewarded = 1 };

  void LoadTable();
  void LogAppEvent(const QString& name, std::optional<EventParams> params);
  void SendStartMilestones(int startupTimes);

  void OnPageOpened(const QString& pageName);
  void OnEnterLevel();
  void OnFoundBouns(const FindWordParam& found);
  void OnUseProp(int propId, int coinsPaid);
  void OnWatchAd(AdType type);

  /// Sends the milestones under `key` that are still within their time limit.
  void Reach(const MilestoneTable::Index<int>& index, int key);
  /// The same for those whose target a counter has just reached or jumped over.
  void Cross(const MilestoneTable::Index<int>& index, int key, int before, int after);
  void SendInTime(const EventOutputAttribute& milestone);
  [[nodiscard]] qint64 SecondsSinceInstall() const;

  MilestoneTable table_;
  QPointer<Component> biBehaviour;
  qint64 installTick_ = 0;
  /// The version, without its dots, with which the player began. It has nothing to do with `PlayerTag`.
  int userTag_ = 0;
};

}  // namespace zg
