#pragma once

#include "engine/scene/component.h"

namespace zg {

/// Makes the label that it sits on a number that counts towards a target.
class AnimatedText : public Component {
  Q_OBJECT
  ZG_SETTING(QString, postfix, QString())

 public:
  /// Shows the whole part.
  void SetValue(float value);
  Task ChangeToTargetWithAni(int target, float duration, bool playSound = false);

 private:
  void OnCreate() override { SetValue(0); }

  float current_ = 0;
};

}  // namespace zg
