#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/analytics/bi/channel_switch.h"
#include "game/analytics/bi/util.h"

namespace zg::bi {

/// What the BI library needs of the platform's native data SDK.
class IPlatformAPI {
 public:
  using TextCallback = std::function<void(const QString&)>;

  virtual ~IPlatformAPI() = default;

  virtual void Init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug) = 0;
  /// `callback` is called on the main thread.
  virtual void GetDeviceInfo(TextCallback callback) = 0;
  /// `listener` is called on the SDK's thread.
  virtual void SetOnAttributeListener(TextCallback listener) = 0;
  virtual void SendAttributeData(const QString& jsonAttr) = 0;
  virtual QString GetAttributeData() = 0;
  virtual void SetUserIsAgreePrivatePolicy(bool agrees) = 0;
  virtual bool IsUserAgreePrivatePolicy() = 0;
  virtual void SetOnlineTimeParams(ObjectMap& params) = 0;
  virtual void RemoveOnlineTimeKeys(const QStringList& keys) = 0;
  virtual void SensorsProfileSet(ObjectMap& properties) = 0;
  virtual void SensorsProfileSetOnce(ObjectMap& properties) = 0;
  virtual void SensorsProfileIncrementNumber(const std::vector<std::pair<QString, double>>& increments) = 0;
  virtual void TrackEvent(const QString& action, const QString& json, const std::optional<ChannelSwitch>& channels) = 0;
};

}  // namespace zg::bi
