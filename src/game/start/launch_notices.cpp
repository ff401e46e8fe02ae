/*
 * Decides which panels the launch screen needs and lets the caller wait until they close. The
 * config request has to be started and awaited first, since the notice and the tracking tips are
 * chosen from what ServerConfigManager then holds. Panels are cloned when first needed and
 * remembered in one static record, so a later call reuses a panel that still exists.
 */
#include "game/start/launch_notices.h"

#include "game/core/host/native_bridge.h"
#include "game/core/launch/launch_plan.h"
#include "game/home/launch/ui_notice.h"
#include "game/home/launch/ui_privacy_notice.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/consent/ui_app_ad_trace2.h"
#include "game/online/server_config_manager.h"

namespace zg {
namespace {

constexpr int kTipsOnLaunchScreen = 2;

/// The panels made so far. The handles are weak, so those of a game that has gone read as none.
struct Made {
  Ref<UINotice> notice;
  Ref<UIAppAdTrace2> adTraceTips;
  Ref<UIPrivacyNotice> privacyNotice;
};

// The record is static, so the references that the coroutines below hold into it stay valid across
// their waits.
Made& Panels() {
  static Made made;
  return made;
}

/// The panel of `prototype`, made now if it has not been.
template <class Panel>
Panel& MadeFrom(Ref<Panel>& panel, const Node& prototype) {
  if (!panel) panel = prototype.Clone();
  return *panel;
}

}  // namespace

void LaunchNotices::GetServerConfig() { ServerConfigManager::GetServerConfig(); }

Task LaunchNotices::WaitForGetServerConfig() {
  co_await WaitUntil([] { return ServerConfigManager::GetConfigDone(); });
}

Task LaunchNotices::ShowNotice(Node prototype) {
  Ref<UINotice>& notice = Panels().notice;
  // A needed update wins over an announcement; with neither, no panel is made and the wait below
  // ends at once unless an earlier one is open.
  if (ServerConfigManager::NeedUpdateAPP()) {
    MadeFrom(notice, prototype).ShowUpdateAppNotice();
  } else if (const QString text = ServerConfigManager::announcement(); !text.isEmpty()) {
    MadeFrom(notice, prototype).ShowAnnouncement(text);
  }
  // The handle is tested before the call because the panel can be destroyed during the wait, which
  // then ends too.
  co_await WaitWhile([&notice] { return notice && notice->IsOpen(); });
}

Task LaunchNotices::ShowAdTraceTips(Node prototype) {
  Ref<UIAppAdTrace2>& tips = Panels().adTraceTips;
  if (ServerConfigManager::GetConfigSuccess() && GameAuthManager::Instance().IsNeedAuth() &&
      NativeBridge::GetAuthAdTraceState() == 0 &&
      ServerConfigManager::adTraceTipMode().toInt() == kTipsOnLaunchScreen) {
    MadeFrom(tips, prototype).node().SetActive(true);
    co_await WaitWhile([&tips] { return tips && tips->IsOpen(); });
  }
}

Task LaunchNotices::ShowPrivacyNotice(Node prototype) {
  Ref<UIPrivacyNotice>& notice = Panels().privacyNotice;
  if (!UIPrivacyNotice::IsAccepted()) MadeFrom(notice, prototype).Show();
  co_await WaitWhile([&notice] { return notice && notice->IsOpen(); });
}

void LaunchNotices::ShowCannotStart(const LaunchPanels& panels, qint64 bytes) {
  MadeFrom(Panels().notice, panels.notice).ShowCannotStart(bytes);
}

}  // namespace zg
