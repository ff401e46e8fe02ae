/*
 * Keeps a short list of channels, each with an on or off flag, filled through the builder and
 * written out as a JSON object keyed by channel name. A builder and the switches built from it
 * work on one shared list.
 */
#include "game/analytics/bi/channel_switch.h"

#include <algorithm>

#include "game/analytics/bi/util.h"

namespace zg::bi {
namespace {

// Each enumerator needs a row here, because `NameOf` reads the row it finds without a check for a
// miss.
constexpr std::pair<AnalyticsChannel, const char*> kChannels[] = {{AnalyticsChannel::appsflyer, "appsflyer"},
                                                                  {AnalyticsChannel::sensors, "sensors"}};

const char* NameOf(AnalyticsChannel channel) {
  return std::ranges::find(kChannels, channel, &std::pair<AnalyticsChannel, const char*>::first)->second;
}

}  // namespace

// Keeps one entry per channel with the last flag: appending and then removing `sensors` leaves it
// listed as false, not absent.
ChannelSwitch::Builder& ChannelSwitch::Builder::Set(AnalyticsChannel channel, bool enabled) {
  const auto entry = std::ranges::find(*channels_, channel, &std::pair<AnalyticsChannel, bool>::first);
  if (entry != channels_->end()) {
    entry->second = enabled;
  } else {
    channels_->emplace_back(channel, enabled);
  }
  return *this;
}

ChannelSwitch::Builder& ChannelSwitch::Builder::appendAllChannel() {
  for (const auto& [channel, name] : kChannels) appendChannel(channel);
  return *this;
}

ChannelSwitch::Builder& ChannelSwitch::Builder::removeAllChannel() {
  for (const auto& [channel, name] : kChannels) removeChannel(channel);
  return *this;
}

bool ChannelSwitch::IsChannelEnable(AnalyticsChannel channel) const {
  const auto entry = std::ranges::find(*channels_, channel, &std::pair<AnalyticsChannel, bool>::first);
  return entry != channels_->end() && entry->second;
}

QString ChannelSwitch::ToJson() const {
  Json json = Json::object();
  for (const auto& [channel, enabled] : *channels_) json[NameOf(channel)] = enabled;
  return Util::ToJson(json);
}

}  // namespace zg::bi
