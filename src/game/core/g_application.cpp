#include "game/core/g_application.h"

#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/statistics_utils.h"
#include "game/analytics/vld_sdk_manager.h"
#include "game/core/core_texts.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/launch/init_tasks.h"
#include "game/core/launch/launch_screen.h"
#include "game/core/local_language.h"
#include "game/data/sql/sqlite3_factory.h"
#include "game/data/storage_health.h"
#include "game/data/u_player_prefs.h"
#include "game/home/launch/ui_notice.h"
#include "game/home/launch/ui_privacy_notice.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/consent/ui_app_ad_trace2.h"
#include "game/online/server_config_manager.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr float kServerConfigShare = 0.1F;
constexpr int kTickSeconds = 5;
constexpr int kTipsOnLaunchScreen = 2;

constexpr int kDamagedTitle = 79900;
constexpr int kDamagedText = 79901;
constexpr int kFullTitle = 79902;
constexpr int kFullText = 79903;
constexpr int kPreferencesTitle = 79904;
constexpr int kPreferencesText = 79905;
constexpr int kStorageButton = CoreText::kOkay;  // "Okay"

/// Tells the player of a damaged file or of saves that fail, in one message box: at once, or at the next calm moment.
void TellStorageTrouble(bool atOnce) {
  const StorageHealth::News news = StorageHealth::TakeNews();
  QStringList texts;
  if (news.damagedDatabase) texts << LocalLanguage::Item(kDamagedText);
  if (news.damagedPreferences) texts << LocalLanguage::Item(kPreferencesText);
  if (news.failedWrites) texts << LocalLanguage::Item(kFullText);
  if (texts.isEmpty()) return;
  const int title = news.damagedDatabase ? kDamagedTitle : news.damagedPreferences ? kPreferencesTitle : kFullTitle;
  WindowTipsParam tips{.title = LocalLanguage::Item(title),
                       .content = texts.join("\n\n"),
                       .btnText = LocalLanguage::Item(kStorageButton),
                       .iconStr = "HD_Texture_Tips"};
  PageManager& pages = PageManager::Instance();
  if (atOnce) {
    pages.OpenUI(UiName::UI_WINDOW_TIPS, std::move(tips));
  } else {
    pages.AddOpenTask(UiName::UI_WINDOW_TIPS, std::move(tips), {}, /*priority=*/0);
  }
}

}  // namespace

ZG_REGISTER(GApplication)

void GApplication::OnCreate() {
  SceneSingleton::OnCreate();
  VLDSdkManager::Instance().Init();
}

void GApplication::OnStart() { StartTask(Run()); }

Task GApplication::Run() {
  co_await ExecuteInitions();
  if (!initialized_) co_return;
  // Before a tutorial or a pop-up: what the start found damaged explains what the player sees next.
  Guarded([] { TellStorageTrouble(/*atOnce=*/true); });
  StartTask(Timer());
  BQAnalyReport::PutUserActiveNew();
}

Task GApplication::ExecuteInitions() {
  const std::span<const InitTask> steps = InitTasks();
  const auto stepCount = static_cast<float>(steps.size());
  const float reserve = stepCount * kServerConfigShare;
  const float totalWeight = stepCount + std::floor(reserve);

  ServerConfigManager::GetServerConfig();
  launchScreen->AddTargetProgress(reserve / totalWeight);
  co_await WaitUntil([] { return ServerConfigManager::GetConfigDone(); });
  co_await ShowNotice();
  co_await ShowAdTraceTips();
  co_await ShowPrivacyNotice();
  co_await NextFrame();

  SQLite3Factory::ForgetUncopied();  // what an earlier start had no room for is tried again
  for (const InitTask& step : steps) {
    co_await step.Run();
    if (const QStringList missing = SQLite3Factory::Uncopied(); !missing.isEmpty()) {
      // Without its tables the game has nothing to show; it says why, and stays on the launch screen.
      Made(notice, noticePanel).ShowCannotStart(SQLite3Factory::ShippedBytes(missing));
      co_return;
    }
    launchScreen->AddTargetProgress(1 / totalWeight);
    co_await NextFrame();
  }
  if (launchScreen) launchScreen->SetTargetProgress(1);  // The last step's weight may have filled the bar already.
  initialized_ = true;
}

template <class Panel>
Panel& GApplication::Made(Ref<Panel>& panel, const Node& prototype) {
  if (!panel) panel = prototype.Clone();
  return *panel;
}

Task GApplication::ShowNotice() {
  if (ServerConfigManager::NeedUpdateAPP()) {
    Made(notice, noticePanel).ShowUpdateAppNotice();
  } else if (const QString text = ServerConfigManager::announcement(); !text.isEmpty()) {
    Made(notice, noticePanel).ShowAnnouncement(text);
  }
  co_await WaitWhile([this] { return notice && notice->IsOpen(); });
}

Task GApplication::ShowAdTraceTips() {
  if (ServerConfigManager::GetConfigSuccess() && GameAuthManager::Instance().IsNeedAuth() &&
      NativeBridge::GetAuthAdTraceState() == 0 &&
      ServerConfigManager::adTraceTipMode().toInt() == kTipsOnLaunchScreen) {
    Made(adTraceTips, adTraceTipsPanel).node().SetActive(true);
    co_await WaitWhile([this] { return adTraceTips && adTraceTips->IsOpen(); });
  }
}

Task GApplication::ShowPrivacyNotice() {
  if (!UIPrivacyNotice::IsAccepted()) Made(privacyNotice, privacyNoticePanel).Show();
  co_await WaitWhile([this] { return privacyNotice && privacyNotice->IsOpen(); });
}

Task GApplication::Timer() {
  for (;;) {
    co_await Wait(kTickSeconds);
    Guarded([] { TellStorageTrouble(/*atOnce=*/false); });
    Guarded([] { StatisticsUtils::Instance().OnTimer(kTickSeconds); });
    Guarded([] { AchivimentManager::Instance().OnTimer(kTickSeconds); });
  }
}

void GApplication::OnFocus(bool focused) {
  EventDispatcher::TriggerEvent(EventKey::E_ApplicationFocus, focused);
  StatisticsUtils::Instance().OnFocusChanged(focused);
}

void GApplication::OnPause(bool paused) {
  if (paused) UPlayerPrefs::Save();
  GameManager::Instance().OnPause(paused);
}

// The databases close with their manager, after the scene, so that what a page stores on its way out is kept.
void GApplication::OnQuit() { UPlayerPrefs::Save(); }

}  // namespace zg
