/*
 * Translates the advertising library's JSON messages into typed events. Receive parses a message,
 * drops an unreadable one, and picks the event by method name and, for closes, by ad type. Methods
 * it does not know raise nothing.
 */
#include "game/shop/ads/ad_events.h"

#include <algorithm>

#include "engine/base/json.h"
#include "game/core/log.h"

namespace zg {
namespace {

// A missing key and null both give an empty text. Other values that are not strings give their
// JSON form, so an id may come as 12 or "12".
QString Text(const Json& object, const char* key) {
  if (!object.contains(key)) return {};
  const Json& value = object[key];
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return {};
  return QString::fromStdString(value.dump());
}

// The fallback serves only a missing key. A present value must be true or the text "true" in any
// case; 1 and null give false.
bool Flag(const Json& object, const char* key, bool fallback) {
  if (!object.contains(key)) return fallback;
  const Json& value = object[key];
  if (value.is_boolean()) return value.get<bool>();
  const QString text = Text(object, key).trimmed().toLower();
  return text == "true";
}

// Reading through Text accepts both 5 and "5". Text that is no whole number, or does not fit an
// int, gives 0.
int Number(const Json& object, const char* key) {
  bool ok = false;
  const int value = Text(object, key).trimmed().toInt(&ok);
  return ok ? value : 0;
}

}  // namespace

std::optional<AdEvents::Param> AdEvents::Parse(const QString& json) {
  Param param;
  // Not an error, so Receive still raises the event of a method that sends no content.
  if (json.trimmed().isEmpty()) return param;
  const std::optional<Json> parsed = ParseJson(json);
  if (!parsed || !parsed->is_object()) {
    Log::Error("AdEvents: the message is no JSON object: " + json);
    return std::nullopt;
  }
  const Json& object = *parsed;
  param.callbackResult = Flag(object, "callback_result", true);
  param.platform = Text(object, "platform");
  param.adType = Text(object, "adType");
  param.id = Text(object, "id");
  param.videoId = Text(object, "videoId");
  param.available = Flag(object, "available", false);
  if (object.contains("error_code")) {
    param.error = AdError{Text(object, "error_description"), Number(object, "error_code")};
  }
  if (object.contains("placement_id")) {
    param.placement = RewardVideoPlacement{Text(object, "placement_reward_name"),
                                           Number(object, "placement_reward_amount"), Text(object, "placement_name")};
  }
  return param;
}

void AdEvents::Receive(const QString& method, const QString& json) {
  const std::optional<Param> param = Parse(json);
  if (!param) return;
  if (method == "onUserEarnedReward") {
    OnVideoAdRewardedEvent.Raise(param->platform, param->id, param->videoId);
  } else if (method == "onAdClosed") {
    if (param->adType == "rewardVideo") {
      OnAdClosedEvent.Raise(param->adType, param->platform, param->videoId);
    } else if (param->adType == "interstitial") {
      OnInterstitialAdClosedEvent.Raise(param->adType, param->platform, param->id, param->videoId);
    }
  } else if (method == "onAdDisplayed") {
    OnAdDisplayedEvent.Raise(param->adType);
    if (param->adType == "interstitial") OnInterstitialAdShownEvent.Raise(param->adType, param->platform, param->id);
  } else if (method == "onAdFailedToDisplay") {
    // The second argument is blank; an error read from the message travels inside the last one.
    OnAdDisplayFailedEvent.Raise(param->adType, AdError{}, param->platform, *param);
  }
}

}  // namespace zg
