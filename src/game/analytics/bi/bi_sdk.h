#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "game/analytics/bi/channel_switch.h"
#include "game/analytics/bi/vl_event.h"
#include "game/core/singleton.h"

namespace zg::bi {

/// The BI library's entry: it starts the native data SDK and hands it events. Nothing is queued or tried again, and a
/// failure of the SDK is only logged.
class BISdk : public Singleton<BISdk> {
 public:
  static constexpr const char* SdkVer = "5.6.0";
  using TextCallback = std::function<void(const QString&)>;

  /// Does nothing once it has succeeded. Until then, the first use starts the library from the settings. The library
  /// logs only with `isDebug`, and never the id or the key.
  void Init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug);
  void Init(bool isDebug);
  [[nodiscard]] bool IsInitialized() const { return initialized_; }

  void TrackEvent(const VLEvent& event, const ChannelSwitch& channels = {});
  void TrackEventWithAF(const VLEvent& event);
  void TrackCustomEvent(const QString& id, const QString& name, const EventParams& params,
                        const ChannelSwitch& channels = {});
  void TrackRegisterEvent(const QString& channel, const QString& userName, const EventParams& params,
                          const ChannelSwitch& channels = {});
  void TrackCCPAEvent(bool isAgree, const EventParams& params, const ChannelSwitch& channels = {});

  /// Text that is no JSON object is logged and dropped.
  void SendAttributeData(const QString& json);
  QString GetAttributeData();
  /// `listener` is called on the SDK's thread.
  void SetOnAttributeListener(TextCallback listener);
  /// `callback` is called on the main thread.
  void GetDeviceInfo(Owner owner, TextCallback callback);

  void SetUserIsAgreePrivatePolicy(bool agrees);
  bool IsUserAgreePrivatePolicy();

  // The arguments are JSON objects.
  void SetOnlineTimeParams(const Json& params);
  void RemoveOnlineTimeKeys(const QStringList& keys);
  void SensorsProfileSet(const Json& properties);
  void SensorsProfileSetOnce(const Json& properties);
  void SensorsProfileIncrementNumber(const Json& increments);

 private:
  void Start(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug, const char* how);
  void CheckInit();
  void Trace(const QString& message) const;

  bool initialized_ = false;
  bool logEnable_ = true;
};

}  // namespace zg::bi
