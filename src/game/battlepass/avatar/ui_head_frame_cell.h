#pragma once

#include <functional>

#include "engine/widgets/widgets.h"
#include "game/battlepass/head_frame_manager.h"

namespace zg {

/// One frame's cell on the avatar page: its art and its lock, chosen and unlock marks.
class UIHeadFrameCell {
 public:
  UIHeadFrameCell(Node ui, const TaskInfoCell& task, std::function<void(UIHeadFrameCell&)> clickCallback);
  void RefreshBtnState() const;
  void PlayUnlockAnimation() const;

  Node ui;
  TaskInfoCell task;
  Node choiceGO;
  Node lockGO;
  Node lock_AGO;  ///< The unlock effect.
};

}  // namespace zg
