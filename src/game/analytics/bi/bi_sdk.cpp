#include "game/analytics/bi/bi_sdk.h"

#include <algorithm>

#include "game/analytics/bi/event_catalogue.h"
#include "game/analytics/quietly.h"
#include "game/core/util/loom_util.h"
#include "platform/data_sdk/data_sdk.h"
#include "platform/service.h"
#include "platform/settings.h"

namespace zg::bi {
namespace {

constexpr auto kLogTag = "[BI SDK] ";
constexpr auto kAttributionChannel = "appsflyer";

DataSdk& Native() { return Service<DataSdk>::Get(); }

/// Null when the parameters will do.
const char* FaultOf(const QStringList& parameters) {
  if (std::ranges::any_of(parameters, &QString::isEmpty)) return "Invalid parameters, Init param is null or empty.";
  if (std::ranges::any_of(parameters, [](const QString& text) { return text.trimmed().contains(' '); })) {
    return "Invalid parameters, Init param contains blank space";
  }
  return nullptr;
}

void ChangeProfile(DataSdk::ProfileChange change, const Json& properties) {
  Quietly([&] { Native().ChangeProfile(change, ToAsciiJson(properties)); });
}

}  // namespace

void BISdk::Trace(const QString& message) const {
  if (logEnable_) Log::Error(kLogTag + message);
}

void BISdk::Init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug) {
  Start(appId, appKey, signWay, isDebug, "Init with param");
}

void BISdk::Init(bool isDebug) {
  const Settings& settings = Settings::Current();
  Start(settings.biAppId, settings.biAppKey, settings.biSignWay, isDebug, "Init with setting");
}

void BISdk::Start(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug, const char* how) {
  if (initialized_) return;
  logEnable_ = isDebug;
  Trace(how);
  LoomUtil::Initialize();
  if (const char* fault = FaultOf({appId, appKey, signWay})) {
    Trace(fault);
    return;
  }
  initialized_ = Quietly([&] {
    Native().Init({.appId = appId,
                   .appKey = appKey,
                   .signWay = signWay,
                   .isDebug = isDebug,
                   .libraryVersion = SdkVer,
                   .engineVersion = qVersion()});
  });
  if (initialized_) Trace("Init complete");
}

void BISdk::CheckInit() {
  if (initialized_) return;
  logEnable_ = true;
  Trace("BISdk not init, please call BISdk.Init at first");
  Init(/*isDebug=*/false);
}

void BISdk::TrackEvent(const VLEvent& event, const ChannelSwitch& channels) {
  CheckInit();
  const QString json = event.ToJson();
  Trace(Format("上报事件 {0} 参数：{1} 渠道：{2}", event.GetEventClass(), json, channels.ToJson()));
  Quietly([&] { Native().TrackEvent(event.GetEventClass(), json, channels.ToJson()); });
}

void BISdk::TrackEventWithAF(const VLEvent& event) {
  TrackEvent(event, ChannelSwitch().Set(AnalyticsChannel::appsflyer, true));
}

void BISdk::TrackCustomEvent(const QString& id, const QString& name, const EventParams& params,
                             const ChannelSwitch& channels) {
  TrackEvent(VLEvent(CustomEvent).SetValue("EventID", id).SetValue("EventName", name).AddCustomParam(params), channels);
}

void BISdk::TrackRegisterEvent(const QString& channel, const QString& userName, const EventParams& params,
                               const ChannelSwitch& channels) {
  TrackEvent(VLEvent(RegisterEvent).SetValue("Channel", channel).SetValue("UserName", userName).AddCustomParam(params),
             channels);
}

void BISdk::TrackCCPAEvent(bool isAgree, const EventParams& params, const ChannelSwitch& channels) {
  TrackEvent(VLEvent(CCPAEvent).SetValue("IsAgree", isAgree).AddCustomParam(params), channels);
}

void BISdk::SendAttributeData(const QString& json) {
  CheckInit();
  Trace("SendAttributeData data:" + json);
  const std::optional<Json> attribution = ParseJson(json);
  if (!attribution || !attribution->is_object()) {
    Log::Error(Format("{0}The attribution data is no JSON object: {1}", kLogTag, json));
    return;
  }
  Quietly([&] { Native().SendAttributeData(kAttributionChannel, *attribution); });
}

QString BISdk::GetAttributeData() {
  CheckInit();
  QString attribution;
  Quietly([&] { attribution = Native().GetAttributionData(kAttributionChannel); });
  Trace("GetAttributeData: " + attribution);
  return attribution;
}

void BISdk::SetOnAttributeListener(TextCallback listener) {
  if (!listener) return;
  Trace("SetOnAttributeListener");
  auto onChanged = [listener = std::move(listener)](const QString& channel, const QString& attribution) {
    LoomUtil::RunOnUI([=] { Instance().Trace(Format("回调归因数据 channel:{0} attr:{1}", channel, attribution)); });
    listener(attribution);
  };
  Quietly([&] { Native().SetOnAttributeListener(WhileAlive(this, std::move(onChanged))); });
}

void BISdk::GetDeviceInfo(Owner owner, TextCallback callback) {
  if (!callback) return;
  CheckInit();
  Trace("GetDeviceInfo");
  auto onInfo = [owner = std::move(owner), callback = std::move(callback)](const QString& info) {
    LoomUtil::QueueOnMainThread(WhileAlive(owner, [=] {
      Instance().Trace("获取设备信息回调：" + info);
      callback(info);
    }));
  };
  Quietly([&] { Native().GetDeviceInfo(std::move(onInfo)); });
}

void BISdk::SetUserIsAgreePrivatePolicy(bool agrees) {
  Trace(Format("SetUserIsAgreePrivatePolicy: {0}", agrees));
  Quietly([&] { Native().SetUserIsAgreePrivacyPolicy(agrees); });
}

bool BISdk::IsUserAgreePrivatePolicy() {
  bool agrees = false;
  Quietly([&] { agrees = Native().IsAgreePrivacyPolicy(); });
  Trace(Format("IsUserAgreePrivatePolicy: {0}", agrees));
  return agrees;
}

void BISdk::SetOnlineTimeParams(const Json& params) {
  if (params.empty()) return;
  const QString json = ToAsciiJson(params);
  Trace("SetOnlineTimeParams param:" + json);
  Quietly([&] { Native().SetOnlineTimeParams(json); });
}

void BISdk::RemoveOnlineTimeKeys(const QStringList& keys) {
  if (keys.isEmpty()) return;
  const QString json = ToAsciiJson(std::vector(keys.begin(), keys.end()));
  Trace("RemoveOnlineTimeKeys:" + json);
  Quietly([&] { Native().RemoveOnlineTimeKeys(json); });
}

void BISdk::SensorsProfileSet(const Json& properties) { ChangeProfile(DataSdk::ProfileChange::Set, properties); }

void BISdk::SensorsProfileSetOnce(const Json& properties) {
  ChangeProfile(DataSdk::ProfileChange::SetOnce, properties);
}

void BISdk::SensorsProfileIncrementNumber(const Json& increments) {
  ChangeProfile(DataSdk::ProfileChange::IncrementNumber, increments);
}

}  // namespace zg::bi
