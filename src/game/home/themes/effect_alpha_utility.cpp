/*
 * Moves Alpha towards a target frame by frame and hands it to the node only when it changed.
 */
#include "game/home/themes/effect_alpha_utility.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(EffectAlphaUtility)

void EffectAlphaUtility::DOFade(float targetAlpha, float seconds) {
  doFade_ = true;
  targetAlpha_ = targetAlpha;
  fadeSpeed_ = (targetAlpha - Alpha) / seconds;
}

void EffectAlphaUtility::Update() {
  if (doFade_) {
    // The product is no longer positive once the target is reached or passed. At speed 2 towards
    // 1, an Alpha of 1.02 gives -0.02 * 2, so the fade ends and snaps to 1.
    if ((targetAlpha_ - Alpha) * fadeSpeed_ <= 0) {
      doFade_ = false;
      Alpha = targetAlpha_;
    } else {
      Alpha += fadeSpeed_ * Time::Delta();
    }
  }
  Alpha = std::clamp(Alpha, 0.0F, 1.0F);
  if (Alpha == rememberAlpha_) return;
  node().SetAlpha(Alpha);
  rememberAlpha_ = Alpha;
}

}  // namespace zg
