#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/analytics/bi/channel_switch.h"
#include "game/analytics/bi/i_platform_api.h"
#include "game/analytics/bi/util.h"
#include "game/analytics/event_params.h"

namespace zg::bi {

class VLEvent;

/// The BI library's entry: it starts the native data SDK, once a process, and hands it events. Nothing is queued or
/// tried again. Until a start has succeeded, the first use starts the library from its settings.
class BISdk {
 public:
  static constexpr const char* SdkVer = "5.6.0";
  using TextCallback = IPlatformAPI::TextCallback;

  /// From the settings.
  static void Init(bool isDebug);
  /// Refuses a parameter that is empty or has a blank inside; blanks at the ends are handed on.
  static void Init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug);
  [[nodiscard]] static bool IsInitialized() { return _initState == kReady; }
  /// For tests: as in a new process, nothing has started the library.
  static void Reset() { _initState = kNotInitialised; }
  static IPlatformAPI& PlatformApi();

  static void GetDeviceInfo(TextCallback callback);
  static void SetOnAttributeListener(TextCallback listener);
  static void SendAttributeData(const QString& json);
  static QString GetAttributeData();
  static void SetUserIsAgreePrivatePolicy(bool agrees);
  static bool IsUserAgreePrivatePolicy();
  static void SetOnlineTimeParams(ObjectMap* params);
  static void RemoveOnlineTimeKeys(const QStringList* keys);
  static void SensorsProfileSet(const QString& key, const ObjectValue& value);
  static void SensorsProfileSet(ObjectMap* properties);
  static void SensorsProfileSetOnce(const QString& key, const ObjectValue& value);
  static void SensorsProfileSetOnce(ObjectMap* properties);
  static void SensorsProfileIncrementNumber(const QString& key, double value);
  static void SensorsProfileIncrementNumber(const std::vector<std::pair<QString, double>>& increments);

  /// With `withAppsFlyer` the event also goes to the attribution channel.
  static void TrackEvent(const VLEvent* event, bool withAppsFlyer);
  static void TrackEventWithAF(const VLEvent* event);
  /// Without a switch the SDK is handed "{}".
  static void TrackEvent(const VLEvent* event, const std::optional<ChannelSwitch>& channels = std::nullopt);
  static void TrackCustomEvent(const QString& id, const QString& name, const EventParams& params,
                               const std::optional<ChannelSwitch>& channels = std::nullopt);
  static void TrackRegisterEvent(const QString& channel, const QString& userName, const EventParams& params,
                                 const std::optional<ChannelSwitch>& channels = std::nullopt);
  static void TrackCCPAEvent(bool isAgree, const EventParams& params,
                             const std::optional<ChannelSwitch>& channels = std::nullopt);

 private:
  static constexpr int kNotInitialised = 0;
  static constexpr int kInitialising = 1;
  static constexpr int kReady = 2;

  /// The first steps of both `Init`s: false when the library has been started already.
  static bool BeginInit(bool isDebug, const char* how);
  static void FinishInit(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug);
  /// Starts the library from the settings, when nothing has started it.
  static void CheckInit();
  static void Track(const VLEvent* event, const std::optional<ChannelSwitch>& channels, bool logChannels);

  static inline std::unique_ptr<IPlatformAPI> _platformApi;
  static inline int _initState = kNotInitialised;
};

}  // namespace zg::bi
