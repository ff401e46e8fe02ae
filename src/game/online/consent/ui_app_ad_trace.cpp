/*
 * Reports how the player moves through two consent pages and acts on the answer. The first page
 * marks itself open and hands its `ATTPromptRecord`, or none, to `GameAuthManager` in
 * `OnBeginOpen`; its button then leads to `OnClick(true)`, which closes the page. The second page
 * sends the player to the native settings and leaves a waiting mark under a preference key that
 * the first page declares.
 */
#include "game/online/consent/ui_app_ad_trace.h"

#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"

namespace zg {
namespace {

constexpr auto kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr auto kSystemQuestion = "ATTios";
constexpr auto kRewardPage = "ATTReward";
constexpr auto kPrivacyLink = "id_01";
constexpr int kPromptText = 70313;

}  // namespace

ZG_REGISTER(UIAppAdTrace)
ZG_REGISTER(UIAppAdTrace3)

void UIAppAdTrace::OnAwake() {
  // `UIAppAdTrace::OnClick(bool)` hides the base's registration method of the same name, so the
  // base has to be named here.
  PageBase::OnClick(button, [this] { OnClick(true); });
  content.SetRichText(LocalLanguage::Item(kPromptText));
  content.OnLink(this, [](const QString& target) {
    if (target == kPrivacyLink) NativeBridge::OpenURL(ConfigData::PRIVACY_POLICY_URL_S());
  });
}

void UIAppAdTrace::OnBeginOpen(bool /*isBack*/) {
  isOpen_ = true;
  BQAnalyReport::PutPageshow(1, kPageName);
  const auto* record = Param<ATTPromptRecord>();
  GameAuthManager::Instance().SavePromptRecord(record ? std::optional(*record) : std::nullopt);
}

void UIAppAdTrace::OnClick(bool allow) {
  if (allow) {
    BQAnalyReport::PutPageshow(4, kPageName);
    BQAnalyReport::PutPageshow(1, kSystemQuestion);
    // This platform has no advertising id to read here, so the question counts as answered.
    const QString advertisingId;
    BQAnalyReport::PutPageshow(advertisingId == kZeroAdvertisingId ? 5 : 4, kSystemQuestion);
  } else {
    BQAnalyReport::PutPageshow(5, kPageName);
  }
  Close();
}

void UIAppAdTrace3::OnAwake() {
  OnClick(agreeButton, [this] {
    // Set before the native settings open, so the mark is stored by the time the player leaves.
    UPlayerPrefs::SetInt(UIAppAdTrace::kWaitingKey, 1);
    BQAnalyReport::PutPageshow(2, kRewardPage);
    NativeBridge::RequireATTAuthInNativeSetting();
    Close();
  });
  OnClick(closeButton, [] { BQAnalyReport::PutPageshow(3, kRewardPage); });
}

void UIAppAdTrace3::OnBeginOpen(bool /*isBack*/) {
  closeButton.SetActive(false);
  // The close button comes back after 1.5 seconds; `OnBeginClose` cancels the timer if the page
  // goes sooner.
  timer_ = TimerTrigger::Run(kCloseDelaySeconds, [button = closeButton] { button.SetActive(true); }, WhileOpen());
  BQAnalyReport::PutPageshow(1, kRewardPage);
}

}  // namespace zg
