#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

class UICountDown;

/// The wheel's button on the home page and the level-complete panel.
class UIWheelEntry : public Component {
  Q_OBJECT
  ZG_PART(Ref<UICountDown>, remainTimeCountDown)
  ZG_PART(Node, radioIcon)
  ZG_PART(Node, redPoint)
  ZG_PART(Label, freeCount)
  ZG_PART(Image, levelStepImage)
  ZG_PART(Button, button)

 public:
  void Refresh(std::function<void()> onCountDownFinish = {});

 protected:
  void OnCreate() override;

 private:
  void OnclickWheelButton();
  void DoAdRadio();

  ScopeGuard videoListener_;
};

}  // namespace zg
