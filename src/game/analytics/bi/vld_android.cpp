/*
 * Carries the BI library's calls to the native data SDK, turning maps and key lists into JSON text
 * on the way. Apart from `Init`, each SDK call runs inside `Quietly`, so methods that return a
 * value set a fallback first. Answers come back through callbacks, which may arrive on another
 * thread.
 */
#include "game/analytics/bi/vld_android.h"

#include "game/analytics/bi/bi_sdk.h"
#include "game/analytics/bi/sdk_logger.h"
#include "game/analytics/quietly.h"
#include "game/core/log.h"
#include "game/core/util/loom_util.h"
#include "platform/data_sdk/data_sdk.h"
#include "platform/service.h"

namespace zg::bi {
namespace {

constexpr auto kAttributionChannel = "appsflyer";

/// The SDK's own instance. It is asked for at each call: a reload of the game may bring another.
DataSdk& Instance() { return Service<DataSdk>::Get(); }

/// The log belongs to the main thread.
void LogFromAnyThread(const QString& message) {
  // The message is captured by value, since the caller's text may be gone by the time the main
  // thread runs this.
  LoomUtil::RunOnUI([message] { SDKLogger::Log(message); });
}

}  // namespace

void VLDAndroid::Init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug) {
  // Called without `Quietly`, so an exception from the SDK's start reaches the caller.
  Instance().Init({.appId = appId,
                   .appKey = appKey,
                   .signWay = signWay,
                   .isDebug = isDebug,
                   .libraryVersion = BISdk::SdkVer,
                   .engineVersion = qVersion()});
}

void VLDAndroid::GetDeviceInfo(TextCallback callback) {
  auto onDeviceInfo = [this, callback = std::move(callback)](const QString& info) {
    // The SDK may answer after this adapter is gone, so the queued work is bound to its lifetime.
    // The callback and the text are copied into it because both outlive this function.
    LoomUtil::QueueOnMainThread(WhileAlive(this, [callback, info = info.isEmpty() ? QString() : info] {
      SDKLogger::Log("获取设备信息回调：" + info);
      callback(info);
    }));
  };
  Quietly([&] { Instance().GetDeviceInfo(std::move(onDeviceInfo)); });
}

void VLDAndroid::SetOnAttributeListener(TextCallback listener) {
  DataSdk::AttributionListener callbacks{
      .onAttributionChanged =
          [listener = std::move(listener)](const QString& channel, const QString& attribution) {
            LogFromAnyThread(Format("回调归因数据 channel:{0} attr:{1}", channel, attribution));
            // Called directly on the thread that the SDK answers on; only the log line above is
            // handed to the main thread.
            listener(attribution);
          },
      .onAppOpenAttribution =
          [](const QString& channel, const QString& attribution) {
            // An app opened through attribution is only logged; the listener hears nothing of it.
            LogFromAnyThread(Format("归因打开回调执行 channel:{0} attr:{1}", channel, attribution));
          }};
  Quietly([&] { Instance().SetOnAttributeListener(std::move(callbacks)); });
}

void VLDAndroid::SendAttributeData(const QString& jsonAttr) {
  const std::optional<Json> attribution = ParseJson(jsonAttr);
  // Parsing alone is not enough: `[1]` is valid JSON but no object, so it is dropped as well.
  if (!attribution || !attribution->is_object()) {
    Log::Error(Format("{0}The attribution data is no JSON object: {1}", SDKLogger::TAG, jsonAttr));
    return;
  }
  Quietly([&] { Instance().SendAttributeData(kAttributionChannel, *attribution); });
}

QString VLDAndroid::GetAttributeData() {
  // Stays empty when the SDK call fails, so a caller cannot tell a failure from missing data.
  QString attribution;
  Quietly([&] { attribution = Instance().GetAttributionData(kAttributionChannel); });
  return attribution;
}

void VLDAndroid::SetUserIsAgreePrivatePolicy(bool agrees) {
  Quietly([&] { Instance().SetUserIsAgreePrivacyPolicy(agrees); });
}

bool VLDAndroid::IsUserAgreePrivatePolicy() {
  // A failed call leaves this false, so consent is not assumed when the SDK gives no answer.
  bool agrees = false;
  Quietly([&] { agrees = Instance().IsAgreePrivacyPolicy(); });
  return agrees;
}

void VLDAndroid::SetOnlineTimeParams(ObjectMap& params) {
  // The conversion changes the caller's map: its times are text afterwards. The profile setters
  // below do the same.
  Quietly([&] { Instance().SetOnlineTimeParams(Util::dic2json(&params)); });
}

void VLDAndroid::RemoveOnlineTimeKeys(const QStringList& keys) {
  Quietly([&] { Instance().RemoveOnlineTimeKeys(Util::ToJson(std::vector(keys.begin(), keys.end()))); });
}

void VLDAndroid::SensorsProfileSet(ObjectMap& properties) {
  Quietly([&] { Instance().ChangeProfile(DataSdk::ProfileChange::Set, Util::dic2json(&properties)); });
}

void VLDAndroid::SensorsProfileSetOnce(ObjectMap& properties) {
  Quietly([&] { Instance().ChangeProfile(DataSdk::ProfileChange::SetOnce, Util::dic2json(&properties)); });
}

void VLDAndroid::SensorsProfileIncrementNumber(const std::vector<std::pair<QString, double>>& increments) {
  Json json = Json::object();
  // A repeated key is not summed: for "a" with 1 and then 2, only the 2 is sent.
  for (const auto& [key, value] : increments) json[key.toStdString()] = value;
  Quietly([&] { Instance().ChangeProfile(DataSdk::ProfileChange::IncrementNumber, Util::ToJson(json)); });
}

void VLDAndroid::TrackEvent(const QString& action, const QString& json, const std::optional<ChannelSwitch>& channels) {
  // Without a switch the SDK gets an empty JSON object, so it is handed JSON text either way.
  Quietly([&] { Instance().TrackEvent(action, json, channels ? channels->ToJson() : "{}"); });
}

}  // namespace zg::bi
