#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UIWheelBuy": after the event, the chips the item still misses, for coins.
class UIWheelBuy : public PageBase {
  Q_OBJECT
  ZG_PART(Label, priceText)
  ZG_PART(Label, countText)
  ZG_PART(Node, headFrameRoot)
  ZG_PART(Image, headFrameIcon)
  ZG_PART(Node, headIconRoot)
  ZG_PART(Image, headIcon)
  ZG_PART(Button, buyButton)
  ZG_PART(Button, cancelButton)
  ZG_PART(Button, crossButton)  ///< The dialog's close button, which declines the offer as Cancel does.

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnBuy();
  Task CloseAfterReward();
  void Dismiss();

  int mBuyChipID = 0;
  int mBuyCount = 0;
  int mCost = 0;
  bool bought_ = false;
};

}  // namespace zg
