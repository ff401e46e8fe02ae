#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zg {

/// The callback messages of the advertising library, parsed and republished as typed events.
class AdEvents {
 public:
  struct AdError {
    QString description;
    int code = 0;
  };
  struct RewardVideoPlacement {
    QString rewardName;
    int rewardAmount = 0;
    QString placementName;
  };
  /// The content of one message.
  struct Param {
    bool callbackResult = true;
    QString platform;
    QString adType;  ///< "rewardVideo" or "interstitial".
    QString id;      ///< The placement id.
    QString videoId;
    bool available = false;
    std::optional<AdError> error;
    std::optional<RewardVideoPlacement> placement;
  };

  /// A multicast event. A handler is known by its subscriber and name, and is subscribed at most once.
  template <class... Arguments>
  class Multicast {
   public:
    using Handler = std::function<void(Arguments...)>;
    void Add(const void* subscriber, const char* name, Handler handler) {
      if (Find(subscriber, name) == handlers_.end()) handlers_.push_back({subscriber, name, std::move(handler)});
    }
    void Remove(const void* subscriber, const char* name) {
      if (const auto found = Find(subscriber, name); found != handlers_.end()) handlers_.erase(found);
    }
    [[nodiscard]] std::size_t Count() const { return handlers_.size(); }
    void Raise(const Arguments&... arguments) const {
      const auto handlers = handlers_;
      for (const Entry& entry : handlers) entry.handler(arguments...);
    }

   private:
    struct Entry {
      const void* subscriber;
      QString name;
      Handler handler;
    };
    auto Find(const void* subscriber, const char* name) {
      return std::ranges::find_if(
          handlers_, [&](const Entry& entry) { return entry.subscriber == subscriber && entry.name == name; });
    }
    std::vector<Entry> handlers_;
  };

  /// platform, id, videoId
  static inline Multicast<QString, QString, QString> OnVideoAdRewardedEvent;
  /// adType, platform, videoId
  static inline Multicast<QString, QString, QString> OnAdClosedEvent;
  /// adType, platform, id, videoId
  static inline Multicast<QString, QString, QString, QString> OnInterstitialAdClosedEvent;
  /// adType
  static inline Multicast<QString> OnAdDisplayedEvent;
  /// adType, platform, id
  static inline Multicast<QString, QString, QString> OnInterstitialAdShownEvent;
  /// adType, error, platform, the whole message
  static inline Multicast<QString, AdError, QString, Param> OnAdDisplayFailedEvent;

  /// Parses a message's JSON text; none, with a log line, for a text that is not a JSON object. Empty gives defaults.
  static std::optional<Param> Parse(const QString& json);
  /// Handles one message of the library by the name of its method.
  static void Receive(const QString& method, const QString& json);
};

}  // namespace zg
