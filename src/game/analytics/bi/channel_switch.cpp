#include "game/analytics/bi/channel_switch.h"

namespace zg::bi {
namespace {

const char* NameOf(AnalyticsChannel channel) {
  return channel == AnalyticsChannel::appsflyer ? "appsflyer" : "sensors";
}

}  // namespace

ChannelSwitch& ChannelSwitch::Set(AnalyticsChannel channel, bool enabled) {
  channels_[NameOf(channel)] = enabled;
  return *this;
}

ChannelSwitch& ChannelSwitch::SetAll(bool enabled) {
  return Set(AnalyticsChannel::appsflyer, enabled).Set(AnalyticsChannel::sensors, enabled);
}

bool ChannelSwitch::IsChannelEnable(AnalyticsChannel channel) const { return JsonBool(channels_, NameOf(channel)); }

}  // namespace zg::bi
