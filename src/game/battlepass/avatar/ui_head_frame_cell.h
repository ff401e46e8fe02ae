#pragma once

#include <functional>

#include "engine/widgets/widgets.h"
#include "game/battlepass/head_frame_manager.h"

namespace zg {

/// One frame's cell on the avatar page: its art and its lock, chosen and unlock marks.
class UIHeadFrameCell {
 public:
  UIHeadFrameCell(Node ui, const TaskInfoCell& task, std::function<void(UIHeadFrameCell&)> clickCallback);
  /// Finds the cell's parts, binds its button, then `InitUI`.
  void Init();
  /// Shows the art, or hides the cell when there is none, and the marks.
  void InitUI();
  void OnClick() { clickCallback(*this); }
  void RefreshBtnState() const;
  void PlayUnlockAnimation() const;

  Node ui;
  std::function<void(UIHeadFrameCell&)> clickCallback;
  Button Btn;
  TaskInfoCell task;
  Node choiceGO;
  Node lockGO;
  Node lock_AGO;  ///< The unlock effect.
};

}  // namespace zg
