#include "game/analytics/vld_sdk_manager.h"

#include "game/analytics/bi/bi_sdk.h"
#include "game/analytics/bi/event_catalogue.h"

namespace zg {

using bi::BISdk;

void VLDSdkManager::Init() { BISdk::Instance().Init(/*isDebug=*/false); }

void VLDSdkManager::LogLogin(const QString& way, const QString& loginChannel, const QString& name, qint64 intime,
                             qint64 outtime, const EventParams& params) {
  bi::VLEvent login(bi::LoginEvent);
  login.SetValue("Type", way).SetValue("Channel", loginChannel).SetValue("UserName", name);
  login.SetValue("InTime", intime).SetValue("OutTime", outtime);
  login.SetValue("TopLevelID", "0").SetValue("UserLevel", "0");
  login.SetValue("CoinNum", 0).SetValue("DiamondNum", 0).SetValue("StarNum", 0);
  BISdk::Instance().TrackEvent(login.AddCustomParam(params));
}

void VLDSdkManager::LogCustom(const QString& eventName, const QString& eventId, const EventParams& params) {
  BISdk::Instance().TrackCustomEvent(eventId, eventName, params);
}

void VLDSdkManager::SendAttributeData(const QString& json) { BISdk::Instance().SendAttributeData(json); }

}  // namespace zg
