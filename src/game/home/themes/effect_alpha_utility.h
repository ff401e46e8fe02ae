#pragma once

#include "engine/scene/component.h"

namespace zg {

/// Fades a whole decoration in and out as one, by the opacity of its object. Idle, it costs a comparison a frame.
class EffectAlphaUtility : public Component {
  Q_OBJECT

 public:
  /// From the present `Alpha` to `targetAlpha` over `seconds`, which must be above 0.
  void DOFade(float targetAlpha, float seconds);

  /// Applied on the next frame, clamped to 0 … 1.
  float Alpha = 1;

 private:
  void Update() override;

  float rememberAlpha_ = -1;
  bool doFade_ = false;
  float targetAlpha_ = 1;
  float fadeSpeed_ = 0;
};

}  // namespace zg
