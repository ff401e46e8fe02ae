/*
 * Declares the event's introduction page, which previews the avatar item as either a frame or an
 * icon, counts down to the event's end and leads on to the wheel.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

class UICountDown;

/// The page "UIWheelBegin": the event's introduction.
class UIWheelBegin : public PageBase {
  Q_OBJECT
  ZG_PART(Label, tipsText)
  ZG_PART(Ref<UICountDown>, remainTimeCountdown)
  ZG_PART(Button, playButton)
  ZG_PART(Node, headFrameRoot)
  ZG_PART(Image, headFrameIcon)
  ZG_PART(Node, headIconRoot)
  ZG_PART(Image, headIcon)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
};

}  // namespace zg
