#pragma once

#include <QStringList>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/ui/pages/pop_up_queue.h"

namespace zg {

/// A prop's icon that grows in the middle of the screen, flies into the prop's button and bursts there. It lives
/// 2.4 seconds and then destroys itself, whatever became of the tutorial that started it. Queued pages wait until
/// then, so that none covers it.
class UIGuidePropFly : public Component {
  Q_OBJECT
  ZG_PART(Node, guideProp)
  ZG_PART(Particles, boomParticleSystem)
  ZG_PART(Image, guidePropImage)
  ZG_SETTING(QStringList, hintSprites, {})  ///< The spyglass, the shuffle and the hint, in that order.

 public:
  static constexpr double StayTime = 0.3;
  static constexpr double WaitTime = 1.7;

  /// To a world position. An unknown prop keeps the template's icon.
  void ShowProp(Vec2 endPosition, int propId);

 protected:
  void OnCreate() override;

 private:
  Task Fly();

  Vec2 endPosition_;
  PopUpHold popUpHold_;
};

}  // namespace zg
