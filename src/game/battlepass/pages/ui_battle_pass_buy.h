#pragma once

#include <optional>

#include "engine/widgets/widgets.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_base.h"
#include "game/ui/widgets/ui_count_down.h"
#include "platform/store/in_app_store.h"

namespace zg {

/// The page "UIBattlePassBuy": the golden track's headline rewards, the price, and the purchase of the pass.
class UIBattlePassBuy : public PageBase {
  Q_OBJECT
  ZG_PART(Button, payButton)
  ZG_PART(Image, frameImage)
  ZG_PART(Image, iconImage)
  ZG_PART(Image, themeImage)
  ZG_OPTIONAL_PART(Button, themeButton)  ///< Over the theme's picture: previews it.
  ZG_OPTIONAL_PART(Label, themeName)
  ZG_PART(Label, videoText)
  ZG_PART(Ref<UICountDown>, countDown)
  ZG_OPTIONAL_PART(Image, banner)

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

 private:
  void Purchase();
  void PreviewTheme() const;
  void BuyFinishCallback(const std::optional<InAppStore::Product>& product);

  bool inPurchasing_ = false;
  std::optional<InputLock> purchaseLock_;
};

}  // namespace zg
