#pragma once

#include <QString>
#include <functional>

#include "engine/base/json.h"

namespace zg {

/// The publisher's native data SDK, which stores and delivers BI events by itself. Any call may throw.
class DataSdk {
 public:
  struct Launch {
    QString appId;
    QString appKey;
    QString signWay;
    bool isDebug = false;
    QString libraryVersion;
    QString engineVersion;
  };
  enum class ProfileChange { Set, SetOnce, IncrementNumber };
  /// Both may be called on any thread.
  struct AttributionListener {
    std::function<void(const QString& channel, const QString& attribution)> onAttributionChanged;
    std::function<void(const QString& channel, const QString& attribution)> onAppOpenAttribution;
  };

  virtual ~DataSdk() = default;

  virtual void Init(const Launch& launch) = 0;
  virtual void TrackEvent(const QString& action, const QString& json, const QString& channelsJson) = 0;

  /// `done` may be called on any thread.
  virtual void GetDeviceInfo(std::function<void(const QString&)> done) = 0;

  virtual void SetOnAttributeListener(AttributionListener listener) = 0;
  virtual void SendAttributeData(const QString& channel, const Json& attribution) = 0;
  virtual QString GetAttributionData(const QString& channel) = 0;

  virtual void SetUserIsAgreePrivacyPolicy(bool agrees) = 0;
  virtual bool IsAgreePrivacyPolicy() = 0;

  /// Parameters that the SDK adds to its own reports of the time spent in the game.
  virtual void SetOnlineTimeParams(const QString& json) = 0;
  virtual void RemoveOnlineTimeKeys(const QString& jsonArray) = 0;
  virtual void ChangeProfile(ProfileChange change, const QString& json) = 0;
};

}  // namespace zg
