/*
 * Takes the BI settings over from the build when the object is created, hands them to the library
 * in `Init`, and forwards logins, events and attributes to it.
 */
#include "game/analytics/vld_sdk_manager.h"

#include "game/analytics/bi/bi_sdk.h"
#include "game/analytics/bi/vld_sdk.h"
#include "platform/settings.h"

namespace zg {

using bi::BISdk;
using bi::VLDSdk;

void VLDSdkManager::OnCreate() {
  SceneSingleton::OnCreate();
  const Settings& settings = Settings::Current();
  // `Init` passes on these three fields, so creation has to come first. The build's sign way
  // replaces the default from the header.
  android_appId = settings.biAppId;
  android_appKey = settings.biAppKey;
  android_signWay = settings.biSignWay;
}

void VLDSdkManager::OnStart() { VLDSdk::getInstance(); }

void VLDSdkManager::OnPause(bool /*paused*/) { VLDSdk::getInstance(); }

void VLDSdkManager::Init() { VLDSdk::init(android_appId, android_appKey, android_signWay, /*isDebug=*/false); }

void VLDSdkManager::LogLogin(const QString& way, const QString& loginChannel, const QString& name, qint64 intime,
                             qint64 outtime, const EventParams& params) {
  // The caller has no say in the "0" and 0 arguments; they are the same for every login.
  VLDSdk::logEventLogin(way, loginChannel, name, intime, outtime, "0", "0", 0, 0, 0, params);
}

void VLDSdkManager::LogCustom(const QString& eventName, const QString& eventId, const EventParams& params) {
  // The library takes the id before the name, the reverse of this method's own order.
  BISdk::TrackCustomEvent(eventId, eventName, params);
}

void VLDSdkManager::SendAttributeData(const QString& /*channel*/, const QString& json) {
  BISdk::SendAttributeData(json);
}

}  // namespace zg
