#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UISignInChoice": connects the game to Facebook, or disconnects it.
class UISignInChoice : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(Button, facebookButton)
  ZG_OPTIONAL_PART(Label, facebookLoginButtonText)

 public:
  void OnclickFacebookButton();

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
};

}  // namespace zg
