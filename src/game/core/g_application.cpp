#include "game/core/g_application.h"

#include "engine/scene/register.h"
#include "game/core/core_texts.h"
#include "game/core/event_dispatcher.h"
#include "game/core/launch/launch_screen.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/sql/sqlite3_factory.h"
#include "game/data/storage_health.h"
#include "game/data/u_player_prefs.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

/// The bar's share of the wait for the server's settings.
constexpr float kServerConfigShare = 0.1F;
constexpr int kShowAllTags = 0xFFFF;
constexpr int kTickSeconds = 5;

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

LaunchPlan& Plan() {
  static LaunchPlan plan;
  return plan;
}

}  // namespace

ZG_REGISTER(GApplication)

void GApplication::SetPlan(LaunchPlan plan) { Plan() = std::move(plan); }

void GApplication::OnCreate() {
  SceneSingleton::OnCreate();
  Log::ShowTag = kShowAllTags;
  if (Plan().steps.empty()) Log::Error("The game has no start-up plan: nothing will start");
  if (Plan().created) Plan().created();
}

void GApplication::OnStart() { StartTask(Run()); }

Task GApplication::Run() {
  for (const InitTask& step : Plan().steps) AddInitTask(step.act, step.initWaittingTask, 1);
  co_await ExecuteInitions();
  if (!initialized_) co_return;
  // Before a tutorial or a pop-up: what the start found damaged explains what the player sees next.
  Guarded([] { TellStorageTrouble(/*atOnce=*/true); });
  if (Plan().started) Plan().started();
  StartTask(Timer());
}

void GApplication::AddInitTask(void (*act)(), InitWaittingInterface& (*waitObject)(), int weight) {
  mInitActions.push_back(act);
  mInitionWeights.push_back(weight);
  mInitTasks.push_back({.act = act, .initWaittingTask = waitObject});
  mInitTotalWeight += weight;
}

Task GApplication::ExecuteInitions() {
  const LaunchPlan& plan = Plan();
  if (plan.getServerConfig) plan.getServerConfig();
  // The wait for the settings takes a tenth of the bar.
  const float reserve = static_cast<float>(mInitTotalWeight) * kServerConfigShare;
  mInitTotalWeight += static_cast<int>(reserve);
  const auto totalWeight = static_cast<float>(mInitTotalWeight);
  launchScreen->AddTargetProgress(reserve / totalWeight);
  co_await WaitForGetServerConfig();
  co_await ShowNotice();
  co_await ShowAdTraceTips();
  co_await ShowPrivacyNotice();
  co_await NextFrame();

  SQLite3Factory::ForgetUncopied();  // what an earlier start had no room for is tried again
  for (std::size_t i = 0; i < mInitTasks.size(); ++i) {
    co_await mInitTasks[i].Run();
    if (const QStringList missing = SQLite3Factory::Uncopied(); !missing.isEmpty()) {
      // Without its tables the game has nothing to show; it says why, and stays on the launch screen.
      const qint64 bytes = SQLite3Factory::ShippedBytes(missing);
      if (plan.cannotStart) {
        plan.cannotStart(Panels(), bytes);
      } else {
        Log::Error(Format("The tables need {0} bytes more room", bytes));
      }
      co_return;
    }
    if (launchScreen) launchScreen->AddTargetProgress(static_cast<float>(mInitionWeights[i]) / totalWeight);
    co_await NextFrame();
  }
  if (launchScreen) launchScreen->SetTargetProgress(1);  // The last step's weight may have filled the bar already.
  initialized_ = true;
}

Task GApplication::WaitForGetServerConfig() {
  if (Plan().waitForGetServerConfig) co_await Plan().waitForGetServerConfig();
}

Task GApplication::ShowNotice() {
  if (Plan().showNotice) co_await Plan().showNotice(noticePanel);
}

Task GApplication::ShowAdTraceTips() {
  if (Plan().showAdTraceTips) co_await Plan().showAdTraceTips(adTraceTipsPanel);
}

Task GApplication::ShowPrivacyNotice() {
  if (Plan().showPrivacyNotice) co_await Plan().showPrivacyNotice(privacyNoticePanel);
}

LaunchPanels GApplication::Panels() const {
  return {.notice = noticePanel, .adTraceTips = adTraceTipsPanel, .privacyNotice = privacyNoticePanel};
}

Task GApplication::Timer() {
  for (;;) {
    co_await Wait(kTickSeconds);
    Guarded([] { TellStorageTrouble(/*atOnce=*/false); });
    Guarded([] { EventDispatcher::TriggerEvent(EventKey::E_ApplicationTick, kTickSeconds); });
  }
}

void GApplication::OnFocus(bool focused) {
  EventDispatcher::TriggerEvent(EventKey::E_ApplicationFocus, focused);
  if (Plan().focusChanged) Plan().focusChanged(focused);
}

// The game manager hears the pause itself.
void GApplication::OnPause(bool paused) {
  if (paused) UPlayerPrefs::Save();
}

// The databases close with their manager, after the scene, so that what a page stores on its way out is kept.
void GApplication::OnQuit() {
  UPlayerPrefs::Save();
  if (DataManager* data = DataManager::Existing()) data->CloseDb();
}

}  // namespace zg
