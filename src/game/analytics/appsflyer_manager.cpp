/*
 * Launches the attribution library and receives its answers through four callbacks. A successful
 * conversion answer goes to the VLD SDK, is stored if it is the first, may set off two reports and
 * is then broadcast as an event. The other three callbacks only log their text.
 */
#include "game/analytics/appsflyer_manager.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/quietly.h"
#include "game/analytics/vld_sdk_manager.h"
#include "game/board/game_controller.h"
#include "game/core/event_dispatcher.h"
#include "game/core/host/native_bridge.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "platform/attribution/attribution.h"
#include "platform/service.h"
#include "platform/settings.h"

namespace zg {
namespace {

// Writes at error level whatever the text is, so ordinary answers appear there too.
void LogUnder(const char* heading, const QString& text) { Log::Error(Format("{0}: {1}", heading, text)); }

}  // namespace

void AppsflyerManager::Init() {
  Quietly([this] {
    Attribution& library = Service<Attribution>::Get();
    library.SetIsDebug(false);
    // The callbacks capture this object, which is also named as their owner.
    library.Launch(Settings::Current().attributionDevKey, Settings::Current().applicationId,
                   {.owner = this,
                    .onConversionDataSuccess = [this](const QString& text) { onConversionDataSuccess(text); },
                    .onConversionDataFail = [this](const QString& text) { onConversionDataFail(text); },
                    .onAppOpenAttribution = [this](const QString& text) { onAppOpenAttribution(text); },
                    .onAppOpenAttributionFailure = [this](const QString& text) { onAppOpenAttributionFailure(text); }});
    library.SetDeviceIds(NativeBridge::GetImeiData(), NativeBridge::GetAndroidID());
  });
}

void AppsflyerManager::onConversionDataSuccess(const QString& conversionData) {
  LogUnder("didReceiveConversionData", conversionData);
  VLDSdkManager::Instance().SendAttributeData("appsflyer", conversionData);
  // Only the first answer is stored. Later ones leave the preference alone but are still sent to
  // the SDK and broadcast.
  if (!UPlayerPrefs::HasKey(kFirstReplyKey)) UPlayerPrefs::SetString(kFirstReplyKey, conversionData);

  // The install counts as new until the first pause in a level has been reported.
  if (!DataManager::Instance().GetBool(GameController::kFirstPauseReportedKey)) {
    BQAnalyReport::PutBaseData();
    BQAnalyReport::PutInitialValue();
  }
  // Goes out with every successful answer, whether or not the reports above were sent.
  EventDispatcher::TriggerEvent(EventKey::E_AfCallBack, conversionData);
}

// A failure stores and broadcasts nothing, so listeners of E_AfCallBack hear only of successes.
void AppsflyerManager::onConversionDataFail(const QString& error) {
  LogUnder("didReceiveConversionDataWithError", error);
}

void AppsflyerManager::onAppOpenAttribution(const QString& attributionData) {
  LogUnder("onAppOpenAttribution", attributionData);
}

void AppsflyerManager::onAppOpenAttributionFailure(const QString& error) {
  LogUnder("onAppOpenAttributionFailure", error);
}

}  // namespace zg
