#pragma once

#include "game/data/config/general_tables.h"
#include "game/ui/page_base.h"

namespace zg {

enum class AdAddress;

/// "UIAdFreeProp": a prop the player cannot afford, free for a video, or the way to the shop.
class UIAdFreeProp : public PageBase {
  Q_OBJECT
  ZG_PART(Label, propDescriptionText)
  ZG_PART(Label, priceText)
  ZG_PART(Image, propIcon)
  ZG_PART(Button, freeButton)
  ZG_PART(Button, buyButton)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void RegisterEvents() override;
  void OnClickFreeButton();
  void OnClickBuyButton();
  void OnClickCloseButton();
  void OnReward(AdAddress address);

  std::optional<ItemConfig> mItemConfig;
};

}  // namespace zg
