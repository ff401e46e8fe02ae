/*
 * Opens the privacy policy from a link in the tips, and on the button clears the open flag and
 * hides the node, either of which makes `IsOpen` false.
 */
#include "game/online/consent/ui_app_ad_trace2.h"

#include "engine/scene/register.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config_data.h"

namespace zg {
namespace {

constexpr auto kPrivacyLink = "id_01";

}  // namespace

ZG_REGISTER(UIAppAdTrace2)

void UIAppAdTrace2::OnCreate() {
  isOpen_ = true;
  content.OnLink(this, [](const QString& target) {
    if (target == kPrivacyLink) NativeBridge::OpenURL(ConfigData::PRIVACY_POLICY_URL_S());
  });
  button.OnClick(this, [this] {
    isOpen_ = false;
    node().SetActive(false);
  });
}

}  // namespace zg
