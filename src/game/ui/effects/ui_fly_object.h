#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// An icon that flies along a curve to a counter or button, and removes itself. Clone its prototype, then `DoFly`.
class UIFlyObject : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, control)           ///< The middle of the path. Without it the flight is straight.
  ZG_OPTIONAL_PART(Node, target)            ///< Its end, unless `DoFly` names another.
  ZG_OPTIONAL_PART(Image, obj)              ///< The picture, which disappears on arrival.
  ZG_OPTIONAL_PART(Node, particleTemplate)  ///< A Prototype of a trail, which stays to the end.
  ZG_OPTIONAL_PART(Node, objTemplate)       ///< A Prototype that flies along and disappears on arrival.
  ZG_SETTING(int, ease, Ease::Linear)
  ZG_SETTING(float, flyTime, 0.8F)
  ZG_SETTING(float, destroyTime, 5)  ///< Counted from `DoFly`.
  ZG_SETTING(float, showTimeBeforeFly, 0)
  ZG_SETTING(float, targetScale, 1)

 public:
  void DoFly(const Node& to = {}, std::function<void()> onArrived = {}, std::function<void()> onDestroy = {});
  void SetSprite(const Sprite& sprite) const { obj.SetSprite(sprite); }

  [[nodiscard]] const Node& ObjShowing() const { return objShowing_; }
  void SetObjShowing(const Node& showing) { objShowing_ = showing; }

 private:
  void OnCreate() override;
  Task FlyTask(std::vector<Vec2> path, std::function<void()> onArrived);

  Node objShowing_;
};

}  // namespace zg
