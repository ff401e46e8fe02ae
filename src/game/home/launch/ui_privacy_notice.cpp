/*
 * Stores the player's consent when the enter button is tapped and then hides the panel; the two
 * link buttons open their pages and leave the panel up.
 */
#include "game/home/launch/ui_privacy_notice.h"

#include "engine/scene/register.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config_data.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

// Written on consent and read by IsAccepted; under another key, consents already stored would not
// be found.
constexpr auto kAcceptedKey = "isPrivacyNoticed";

}  // namespace

ZG_REGISTER(UIPrivacyNotice)

bool UIPrivacyNotice::IsAccepted() { return UPlayerPrefs::GetBool(kAcceptedKey); }

void UIPrivacyNotice::OnCreate() {
  enterButton.OnClick(this, [this] {
    UPlayerPrefs::SetBool(kAcceptedKey, true);
    Hide();
  });
  termsButton.OnClick(this, [] { NativeBridge::OpenURL(ConfigData::TERMS_OF_SERVICE_URL_S()); });
  privacyButton.OnClick(this, [] { NativeBridge::OpenURL(ConfigData::PRIVACY_POLICY_URL_S()); });
}

}  // namespace zg
