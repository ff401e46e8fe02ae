#pragma once

#include <QString>

#include "engine/base/json.h"

namespace zg::bi {

enum class AnalyticsChannel { appsflyer = 2, sensors = 3 };

/// Tells the data SDK to which further channels an event goes. For a channel that it leaves out, the SDK decides.
class ChannelSwitch {
 public:
  static ChannelSwitch AllChannel() { return ChannelSwitch().SetAll(true); }

  ChannelSwitch& Set(AnalyticsChannel channel, bool enabled);
  ChannelSwitch& SetAll(bool enabled);

  [[nodiscard]] bool IsChannelEnable(AnalyticsChannel channel) const;
  /// Such as {"appsflyer":true}.
  [[nodiscard]] QString ToJson() const { return DumpJson(channels_); }

 private:
  Json channels_ = Json::object();
};

}  // namespace zg::bi
