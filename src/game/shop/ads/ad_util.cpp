/*
 * Wraps the calls into the advertising library so that each is logged first and a thrown
 * std::exception becomes a neutral answer instead of reaching the game. The public methods of
 * ADUtil are thin: they hand a lambda to CallSdk, which fetches the AdSdk service and runs the
 * lambda on it. In the other direction, Connect installs Receive, which logs the plain notes and
 * passes the other messages on to AdEvents.
 */
#include "game/shop/ads/ad_util.h"

#include <QStringList>
#include <exception>

#include "engine/base/engine_log.h"
#include "engine/base/json.h"
#include "game/shop/ads/ad_events.h"
#include "platform/ads/ad_sdk.h"
#include "platform/service.h"

namespace zg {
namespace {

// Result is deduced from `neutral`, so that argument fixes the return type: 0 gives int, 0.0 gives
// double. The service is fetched inside the try block, so a std::exception thrown while getting it
// is answered with `neutral` as well.
template <class Result, class Call>
Result CallSdk(const char* method, Result neutral, Call call) {
  EngineLog::Write(LogLevel::Info, QString("Call: ") + method);
  try {
    return call(Service<AdSdk>::Get());
  } catch (const std::exception& error) {
    EngineLog::Write(LogLevel::Info, QString("callSdk error:") + error.what());
    return neutral;
  }
}

// For calls without a result; the dummy 0 lets them share the logging and the catch of the
// template.
void CallSdk(const char* method, const std::function<void(AdSdk&)>& call) {
  CallSdk(method, 0, [&](AdSdk& sdk) {
    call(sdk);
    return 0;
  });
}

// Besides its JSON messages the host sends plain notes whose text is the network's name. They are logged; the one of
// an opened interstitial also counts as its display.
void Receive(const QString& method, const QString& text) {
  static const QStringList kPlainNotes = {"OnInterstitialAdOpened",          "OnInterstitialAdClosed",
                                          "OnRewardVideoAdOpened",           "OnRewardVideoAdClosed",
                                          "OnRewardVideoAdUserEarnedReward", "OnRewardedAdFailedToShow"};
  if (!kPlainNotes.contains(method)) return AdEvents::Receive(method, text);
  EngineLog::Write(LogLevel::Info, method);
  if (method == "OnInterstitialAdOpened") {
    // The note carries only the network's name, so it is wrapped as JSON to take the same path as
    // the other messages: the text "X" becomes adType "interstitial" with platform "X".
    AdEvents::Receive("onAdDisplayed", DumpJson({{"adType", "interstitial"}, {"platform", text.toStdString()}}));
  }
}

}  // namespace

void ADUtil::InitAdlib(const std::map<QString, QString>& info, const QString& afCallbackInfo) {
  std::map<QString, QString> filled;
  for (const auto& [key, value] : info) filled[key] = value.isEmpty() ? "unknown" : value;
  CallSdk("InitAdLib", [&](AdSdk& sdk) { sdk.InitAdLib(filled, afCallbackInfo); });
}

void ADUtil::ShowRewardVideo() {
  CallSdk("showRewardVideo", [](AdSdk& sdk) { sdk.ShowRewardVideo(); });
}
void ADUtil::ShowInterstitial() {
  CallSdk("showInterstitial", [](AdSdk& sdk) { sdk.ShowInterstitial(); });
}
void ADUtil::ShowBanner() {
  CallSdk("showBanner", [](AdSdk& sdk) { sdk.ShowBanner(); });
}
void ADUtil::HideBanner() {
  CallSdk("hideBanner", [](AdSdk& sdk) { sdk.HideBanner(); });
}
bool ADUtil::IsRewardVideoReady() {
  // Only an answer of exactly 1 means ready, so the neutral 0 of a failed call reads as not ready.
  return CallSdk("isRewardVideoReady", 0, [](AdSdk& sdk) { return sdk.IsRewardVideoReady(); }) == 1;
}
bool ADUtil::IsInterstitialReady() {
  return CallSdk("isInterstitialReady", 0, [](AdSdk& sdk) { return sdk.IsInterstitialReady(); }) == 1;
}
double ADUtil::FetchVideoAdEcpmDouble() {
  return CallSdk("getCurrentRewardVideoEcpmDouble", 0.0,
                 [](AdSdk& sdk) { return sdk.GetCurrentRewardVideoEcpmDouble(); });
}
double ADUtil::FetchInterAdEcpmDouble() {
  return CallSdk("getCurrentInterstitialEcpmDouble", 0.0,
                 [](AdSdk& sdk) { return sdk.GetCurrentInterstitialEcpmDouble(); });
}

// Hooks up the messages of the library. That is none of its calls, so it is not logged as one.
void ADUtil::Connect(Owner owner) {
  try {
    Service<AdSdk>::Get().SetReceiver(std::move(owner), &Receive);
  } catch (const std::exception& error) {
    EngineLog::Write(LogLevel::Info, QString("callSdk error:") + error.what());
  }
}

}  // namespace zg
