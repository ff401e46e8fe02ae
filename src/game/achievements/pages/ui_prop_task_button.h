#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

class AnimatedSlider;
class UICountDown;

/// The home page's button of the prop task: the time left, the progress, and a mark when the reward is ready.
class UIPropTaskButton : public Component {
  Q_OBJECT
  ZG_PART(Button, propTaskBtnObj)
  ZG_PART(Ref<UICountDown>, counDown)
  ZG_PART(Node, giftTipObj)
  ZG_PART(Ref<AnimatedSlider>, animatedSlider)

 public:
  void IsShowPropTaskBtn(bool show);
  void IsPlayAniPropTask(bool ready);
  void UpdatePropTaskProgress();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
};

}  // namespace zg
