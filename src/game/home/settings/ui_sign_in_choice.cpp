/*
 * Offers one button that signs in to Facebook or out of it, depending on the login state at the
 * moment of the tap, and closes the page afterwards.
 */
#include "game/home/settings/ui_sign_in_choice.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/home/settings/ui_new_set.h"
#include "game/online/facebook/fb_manager.h"

namespace zg {

ZG_REGISTER(UISignInChoice)

void UISignInChoice::OnAwake() { OnClick(facebookButton, &UISignInChoice::OnclickFacebookButton); }

void UISignInChoice::OnBeginOpen(bool /*isBack*/) {
  facebookLoginButtonText.SetText(
      LocalLanguage::Item(FbManager::Instance().IsFbLogin() ? UINewSet::kLoggedIn : UINewSet::kLoggedOut));
}

void UISignInChoice::OnclickFacebookButton() {
  if (!CommonMethod::CheckNetWorkAvailableAndPopTips()) return;
  FbManager& facebook = FbManager::Instance();
  if (facebook.IsFbLogin()) {
    facebook.LogOut();
    Close();
    return;
  }
  // The token is ignored: the page closes on success and on failure alike, but only once the login
  // has answered.
  facebook.Login(WhileAlive(this, [this](const std::optional<QString>&) { Close(); }));
}

}  // namespace zg
