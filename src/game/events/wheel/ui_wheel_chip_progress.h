#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/player/prop_from.h"

namespace zg {

class AnimatedSlider;
class UIFlyObject;

/// The chips of the event's avatar item; a completed item flies to the avatar and is worn.
class UIWheelChipProgress : public Component {
  Q_OBJECT
  ZG_PART(Ref<AnimatedSlider>, slider)
  ZG_PART(Node, headFrameRoot)
  ZG_PART(Image, headFrameIcon)
  ZG_PART(Node, headIconRoot)
  ZG_PART(Image, headIcon)
  ZG_PART(Node, completeRoot)
  ZG_OPTIONAL_PART(Node, animator)   ///< Its trigger "Play" greets new chips.
  ZG_OPTIONAL_PART(Node, flyObject)  ///< A Prototype of the flying item, with a UIFlyObject.
  ZG_SETTING(float, scaleUpTime, 1.3F)
  ZG_SETTING(float, scaleDownTime, 0.7F)

 public:
  void Init();
  Task TryAddProgress();
  /// The completed item flies to the avatar, over whatever page comes next, and is worn when it arrives.
  void AutoWear(PropFrom propFrom);
  [[nodiscard]] bool Completed() const { return completed_; }
  [[nodiscard]] bool NeedAutoWear() const { return needAutoWear_; }

 private:
  [[nodiscard]] int CollectedChips() const;
  /// Owned by the flying copy: this page may be gone before the copy arrives.
  static Task FlyToAvatar(Node copy, UIFlyObject* fly, float upSeconds, float downSeconds, std::function<void()> wear);

  bool completed_ = false;
  bool needAutoWear_ = false;
  int mIntactPropID = 0;
};

}  // namespace zg
