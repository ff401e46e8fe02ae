#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Shows the player's own rank row and leads to the choice of a name.
class UIGuideTourChangeName : public PageBase {
  Q_OBJECT
  ZG_PART(Button, btn)
  ZG_PART(Node, onlyme)
  ZG_PART(Label, rankTxt)
  ZG_PART(Image, rankHead)
  ZG_PART(Label, rankName)
  ZG_PART(Node, rankGoldGroup)
  ZG_OPTIONAL_PART(Label, rankGoldGroupTxt)
  ZG_PART(Label, rankScore)
  ZG_PART(Node, rewardObj)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
};

}  // namespace zg
