#pragma once

#include "engine/base/lifetime.h"
#include "game/analytics/bi/i_platform_api.h"

namespace zg::bi {

/// The platform adapter of Android: it hands everything to the native data SDK. The SDK answers device information
/// on a thread of its own; the adapter brings that back to the main thread. A failing SDK call is only logged.
class VLDAndroid final : public IPlatformAPI, public Mortal {
 public:
  void Init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug) override;
  void GetDeviceInfo(TextCallback callback) override;
  void SetOnAttributeListener(TextCallback listener) override;
  /// Text that is no JSON object is logged and dropped.
  void SendAttributeData(const QString& jsonAttr) override;
  QString GetAttributeData() override;
  void SetUserIsAgreePrivatePolicy(bool agrees) override;
  bool IsUserAgreePrivatePolicy() override;
  void SetOnlineTimeParams(ObjectMap& params) override;
  void RemoveOnlineTimeKeys(const QStringList& keys) override;
  void SensorsProfileSet(ObjectMap& properties) override;
  void SensorsProfileSetOnce(ObjectMap& properties) override;
  void SensorsProfileIncrementNumber(const std::vector<std::pair<QString, double>>& increments) override;
  void TrackEvent(const QString& action, const QString& json, const std::optional<ChannelSwitch>& channels) override;
};

}  // namespace zg::bi
