#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace zg::bi {

enum class AnalyticsChannel { appsflyer = 2, sensors = 3 };

/// Tells the data SDK to which further channels an event goes. For a channel that it leaves out, the SDK decides.
class ChannelSwitch {
 public:
  using Channels = std::vector<std::pair<AnalyticsChannel, bool>>;

  class Builder {
   public:
    Builder& appendChannel(AnalyticsChannel channel) { return Set(channel, true); }
    Builder& removeChannel(AnalyticsChannel channel) { return Set(channel, false); }
    Builder& appendAllChannel();
    Builder& removeAllChannel();
    /// The switch shares the builder's map: a later change of the builder changes the switch.
    [[nodiscard]] ChannelSwitch build() const { return ChannelSwitch(channels_); }

   private:
    Builder& Set(AnalyticsChannel channel, bool enabled);
    std::shared_ptr<Channels> channels_ = std::make_shared<Channels>();
  };

  static Builder NewBuilder() { return {}; }
  static ChannelSwitch AllChannel() { return NewBuilder().appendAllChannel().build(); }

  /// False for a channel that the switch leaves out.
  [[nodiscard]] bool IsChannelEnable(AnalyticsChannel channel) const;
  /// Such as {"appsflyer":true}.
  [[nodiscard]] QString ToJson() const;

 private:
  explicit ChannelSwitch(std::shared_ptr<Channels> channels) : channels_(std::move(channels)) {}
  std::shared_ptr<Channels> channels_;
};

}  // namespace zg::bi
