#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/component.h"

namespace zg {

/// The buttons that draw the eye once, when they first appear. Each name is also the player's flag that it has.
enum class ButtonPopUpAni { DailyButton, InfoButton, RankListButton, ThemeBtn };

/// Plays the trigger "TanChu" of its animator once per player and button, to point the player at something new.
class ButtonPopUpAnimation : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Animator, animator)

 public:
  /// After `delay` seconds, unless that button has drawn the eye before. The flag is set at once, animator or not.
  void PlayAni(ButtonPopUpAni button, double delay);
};

}  // namespace zg
