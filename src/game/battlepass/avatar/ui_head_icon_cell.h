#pragma once

#include <QString>
#include <functional>

#include "engine/widgets/widgets.h"
#include "game/battlepass/head_icon_manager.h"

namespace zg {

/// One icon's cell on the avatar page.
class UIHeadIconCell {
 public:
  UIHeadIconCell(Node ui, const HeadIconInfo& info, std::function<void(UIHeadIconCell&)> clickCallback);
  /// Finds the cell's parts, binds its button, then `InitUI`.
  void Init();
  /// Shows the art, or hides the cell when there is none, and the marks.
  void InitUI();
  void OnClick() { clickCallback(*this); }
  void RefreshBtnState() const;
  void PlayUnlockAnimation() const;

  Node ui;
  std::function<void(UIHeadIconCell&)> clickCallback;
  Button Btn;
  Node choiceGO;
  Node lockGO;
  Node lock_AGO;
  QString taskIconId;  ///< The icon's id as decimal text.
  QString taskChipId;
  HeadIconState taskState = HeadIconState::Locked;
  int completeXnum = 0;
  int targetXNum = 0;
  int unlockDes = 0;
};

}  // namespace zg
