#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Shows where the shop is, once the player has seen a first interstitial.
class UIGuideShop : public PageBase {
  Q_OBJECT

 private:
  void OnOpened(bool isBack) override;
  void OnBeginClose() override;
};

}  // namespace zg
