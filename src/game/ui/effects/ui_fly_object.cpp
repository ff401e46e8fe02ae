/*
 * Creation adds the optional trail and flying object to the node; `DoFly` then fixes the path and
 * starts two separate clocks, one for the flight and one for the removal.
 */
#include "game/ui/effects/ui_fly_object.h"

#include "engine/scene/register.h"
#include "game/core/timer.h"
#include "game/core/widget_utility.h"

namespace zg {

ZG_REGISTER(UIFlyObject)

void UIFlyObject::OnCreate() {
  if (particleTemplate) WidgetUtility::AddChild(node(), particleTemplate);
  if (objTemplate) objShowing_ = WidgetUtility::AddChild(node(), objTemplate);
}

void UIFlyObject::DoFly(const Node& to, std::function<void()> onArrived, std::function<void()> onDestroy) {
  std::vector<Vec2> path;
  if (control) path.push_back(control.Position());
  // Positions are read once, here, so a target that moves later is not followed.
  path.push_back((to ? to : target).Position());

  const auto destroy = [this, onDestroy = std::move(onDestroy)] {
    if (onDestroy) onDestroy();
    node().Destroy();
  };
  // Counted from this call, not from arrival: `destroyTime` must exceed `showTimeBeforeFly` plus
  // `flyTime`, by default 5 against 0.8, for the flight to finish first.
  TimerTrigger::Run(destroyTime, destroy, this);
  StartTask(FlyTask(std::move(path), std::move(onArrived)));
}

Task UIFlyObject::FlyTask(std::vector<Vec2> path, std::function<void()> onArrived) {
  co_await Wait(showTimeBeforeFly);
  const auto curve = static_cast<Ease>(ease);
  // Not awaited, so the scaling runs alongside the flight.
  if (targetScale != 1) Tween::Scale(node(), targetScale, flyTime).SetEase(curve);
  co_await Tween::Path(node(), std::move(path), flyTime, Tween::Curve::CatmullRom).SetEase(curve);
  obj.SetActive(false);
  objShowing_.SetActive(false);
  if (onArrived) onArrived();
}

}  // namespace zg
