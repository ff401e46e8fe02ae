#pragma once

#include <functional>

#include "engine/widgets/widgets.h"
#include "game/battlepass/head_icon_manager.h"

namespace zg {

/// One icon's cell on the avatar page.
class UIHeadIconCell {
 public:
  UIHeadIconCell(Node ui, const HeadIconInfo& info, std::function<void(UIHeadIconCell&)> clickCallback);
  void RefreshBtnState() const;
  void PlayUnlockAnimation() const;

  Node ui;
  Node choiceGO;
  Node lockGO;
  Node lock_AGO;
  int iconId = 0;
  HeadIconState taskState = HeadIconState::Locked;
  int completeXnum = 0;
  int targetXNum = 0;
  int unlockDes = 0;
};

}  // namespace zg
