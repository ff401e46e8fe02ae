/*
 * Stands between the game and one platform object for analytics: it checks the arguments, writes
 * log lines and passes the calls on. Both Init forms go through BeginInit and FinishInit, which
 * move _initState from not initialised over initialising to ready, or back on failure. The event
 * calls all end in Track, which starts a missing initialisation through CheckInit. Consent, the
 * attribute listener, online time and profile calls skip that check and can be used before Init.
 */
#include "game/analytics/bi/bi_sdk.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/analytics/bi/event_catalogue.h"
#include "game/analytics/bi/sdk_logger.h"
#include "game/analytics/bi/vld_android.h"
#include "game/analytics/bi/vld_sdk.h"
#include "game/analytics/bi/vld_setting.h"
#include "game/analytics/quietly.h"
#include "game/core/util/loom_util.h"

namespace zg::bi {
namespace {

QString JsonOf(const QStringList& keys) { return Util::ToJson(std::vector(keys.begin(), keys.end())); }

}  // namespace

// Created on first use, so calls that skip CheckInit find an object too.
IPlatformAPI& BISdk::PlatformApi() {
  if (!_platformApi) _platformApi = std::make_unique<VLDAndroid>();
  return *_platformApi;
}

// Returns true only to the caller that takes the state out of kNotInitialised. That caller must
// then bring it to ready or back, or later attempts would be turned away.
bool BISdk::BeginInit(bool isDebug, const char* how) {
  if (_initState != kNotInitialised) return false;
  // Set before the other steps, so an Init or CheckInit reached while they run returns at once.
  _initState = kInitialising;
  PlatformApi();
  // Comes before the first log line, so isDebug already applies to it.
  SDKLogger::logEnable = isDebug;
  SDKLogger::Log(how);
  VLDSdk::PrepareSceneObject();
  LoomUtil::Initialize();
  return true;
}

// Expects the state that BeginInit left. Each refusal puts back kNotInitialised, so Init can be
// called again with other values.
void BISdk::FinishInit(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug) {
  const QStringList parameters = {appId, appKey, signWay};
  if (std::ranges::any_of(parameters, &QString::isEmpty)) {
    SDKLogger::LogError("Invalid parameters, Init param is null or empty.");
    _initState = kNotInitialised;
    return;
  }
  // Blanks at the ends are ignored, those inside are not: " abc " passes and "a bc" is refused.
  if (std::ranges::any_of(parameters, [](const QString& text) { return text.trimmed().contains(' '); })) {
    SDKLogger::LogError("Invalid parameters, Init param contains blank space");
    _initState = kNotInitialised;
    return;
  }
  // The SDK may refuse too; then the next use tries again.
  if (!Quietly([&] { PlatformApi().Init(appId, appKey, signWay, isDebug); })) {
    _initState = kNotInitialised;
    return;
  }
  SDKLogger::Log("Init complete");
  _initState = kReady;
}

void BISdk::Init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug) {
  if (BeginInit(isDebug, "Init with param")) FinishInit(appId, appKey, signWay, isDebug);
}

void BISdk::Init(bool isDebug) {
  if (!BeginInit(isDebug, "Init with setting")) return;
  const std::optional<VLDSetting> setting = VLDSetting::Load();
  if (!setting) {
    SDKLogger::LogError("Cannot load BI config setting asset");
    // FinishInit is not reached on this path, so the state has to be put back here.
    _initState = kNotInitialised;
    return;
  }
  const AndroidData& android = setting->androidData;
  FinishInit(android.AppID, android.AppKey, android.SignWay, isDebug);
}

// Returns while initialising as well as when ready, so a call made during initialisation does not
// start a second one. It reports no result: its callers go on to the platform object either way.
void BISdk::CheckInit() {
  if (_initState != kNotInitialised) return;
  // Switched on so that the error shows even if logging was off; Init below sets it to false
  // again.
  SDKLogger::logEnable = true;
  SDKLogger::LogError("BISdk not init, please call BISdk.Init at first");
  Init(/*isDebug=*/false);
}

void BISdk::Track(const VLEvent* event, const std::optional<ChannelSwitch>& channels, bool logChannels) {
  // Tested before CheckInit, so a null event does not set off an initialisation.
  if (!event) {
    SDKLogger::LogError("上报事件对象为null");
    return;
  }
  CheckInit();
  const QString json = event->ToJson();
  QStringList pieces = {"上报事件 ", event->GetEventClass(), " 参数：", json};
  // Missing channels are logged as "{}", but the platform object still receives them as none.
  if (logChannels) pieces << " 渠道：" << (channels ? channels->ToJson() : "{}");
  SDKLogger::Log(pieces);
  PlatformApi().TrackEvent(event->GetEventClass(), json, channels);
}

void BISdk::TrackEvent(const VLEvent* event, const std::optional<ChannelSwitch>& channels) {
  Track(event, channels, /*logChannels=*/true);
}

void BISdk::TrackEvent(const VLEvent* event, bool withAppsFlyer) {
  ChannelSwitch::Builder channels = ChannelSwitch::NewBuilder();
  if (withAppsFlyer) channels.appendChannel(AnalyticsChannel::appsflyer);
  // Without the flag this passes a switch to which no channel was added, not the none that the
  // other overload allows.
  Track(event, channels.build(), /*logChannels=*/false);
}

void BISdk::TrackEventWithAF(const VLEvent* event) { TrackEvent(event, /*withAppsFlyer=*/true); }

void BISdk::TrackCustomEvent(const QString& id, const QString& name, const EventParams& params,
                             const std::optional<ChannelSwitch>& channels) {
  const auto builder = CustomEvent::Builder();
  builder->SetEventID(id).SetEventName(name).AddCustomParam(params);
  // The pointer refers to the builder's event, so the builder must live until the call returns.
  // Track turns the event into JSON before that, and only the text goes on.
  TrackEvent(&builder->Event(), channels);
}

void BISdk::TrackRegisterEvent(const QString& channel, const QString& userName, const EventParams& params,
                               const std::optional<ChannelSwitch>& channels) {
  const auto builder = RegisterEvent::Builder();
  builder->SetChannel(channel).SetUserName(userName).AddCustomParam(params);
  TrackEvent(&builder->Event(), channels);
}

void BISdk::TrackCCPAEvent(bool isAgree, const EventParams& params, const std::optional<ChannelSwitch>& channels) {
  const auto builder = CCPAEvent::Builder();
  builder->SetIsAgree(isAgree).AddCustomParam(params);
  TrackEvent(&builder->Event(), channels);
}

void BISdk::SendAttributeData(const QString& json) {
  CheckInit();
  SDKLogger::Log("SendAttributeData data:" + json);
  PlatformApi().SendAttributeData(json);
}

QString BISdk::GetAttributeData() {
  CheckInit();
  const QString attribution = PlatformApi().GetAttributeData();
  SDKLogger::Log("GetAttributeData: " + attribution);
  return attribution;
}

void BISdk::GetDeviceInfo(TextCallback callback) {
  // Without a callback nobody could receive the answer, so this returns before CheckInit and
  // starts nothing.
  if (!callback) return;
  CheckInit();
  SDKLogger::Log("GetDeviceInfo");
  PlatformApi().GetDeviceInfo(std::move(callback));
}

// Works without CheckInit, so a listener can be in place before initialisation begins.
void BISdk::SetOnAttributeListener(TextCallback listener) {
  if (!listener) return;
  SDKLogger::Log("SetOnAttributeListener");
  PlatformApi().SetOnAttributeListener(std::move(listener));
}

// Does not start initialisation, so consent can be passed on before Init.
void BISdk::SetUserIsAgreePrivatePolicy(bool agrees) {
  SDKLogger::Log("SetUserIsAgreePrivatePolicy: " + ToText(agrees));
  PlatformApi().SetUserIsAgreePrivatePolicy(agrees);
}

bool BISdk::IsUserAgreePrivatePolicy() {
  const bool agrees = PlatformApi().IsUserAgreePrivatePolicy();
  SDKLogger::Log("IsUserAgreePrivatePolicy: " + ToText(agrees));
  return agrees;
}

void BISdk::SetOnlineTimeParams(ObjectMap* params) {
  // Null and empty are treated alike: no log line and no call to the platform.
  if (!params || params->empty()) return;
  SDKLogger::Log("SetOnlineTimeParams param:" + Util::dic2json(params));
  PlatformApi().SetOnlineTimeParams(*params);
}

void BISdk::RemoveOnlineTimeKeys(const QStringList* keys) {
  if (!keys || keys->isEmpty()) return;
  SDKLogger::Log("RemoveOnlineTimeKeys:" + JsonOf(*keys));
  PlatformApi().RemoveOnlineTimeKeys(*keys);
}

void BISdk::SensorsProfileSet(const QString& key, const ObjectValue& value) {
  // Wraps the pair in a map of one entry, so both forms share one path; the map lives until the
  // call returns.
  ObjectMap properties = {{key, value}};
  SensorsProfileSet(&properties);
}

void BISdk::SensorsProfileSet(ObjectMap* properties) {
  // Only null is dropped. An empty map is passed on, unlike in SetOnlineTimeParams.
  if (properties) PlatformApi().SensorsProfileSet(*properties);
}

void BISdk::SensorsProfileSetOnce(const QString& key, const ObjectValue& value) {
  ObjectMap properties = {{key, value}};
  SensorsProfileSetOnce(&properties);
}

void BISdk::SensorsProfileSetOnce(ObjectMap* properties) {
  if (properties) PlatformApi().SensorsProfileSetOnce(*properties);
}

void BISdk::SensorsProfileIncrementNumber(const QString& key, double value) {
  SensorsProfileIncrementNumber(std::vector{std::pair(key, value)});
}

// A list of pairs keeps its order and may hold the same key twice, which a map could not.
void BISdk::SensorsProfileIncrementNumber(const std::vector<std::pair<QString, double>>& increments) {
  PlatformApi().SensorsProfileIncrementNumber(increments);
}

}  // namespace zg::bi
