/*
 * Start fixes a constant speed from the distance, and Step, called once per frame, applies it
 * until the target is reached.
 */
#include "game/home/scroll_glide.h"

#include <algorithm>
#include <cmath>

namespace zg {
namespace {

constexpr float kTolerance = 0.000001F;

}  // namespace

void ScrollGlide::Start(const ScrollView& view, float target) {
  target_ = target;
  speed_ = (target - view.NormalizedPosition()) / kFrames;
  moving_ = true;
}

void ScrollGlide::Stop() {
  moving_ = false;
  speed_ = 0;
}

void ScrollGlide::Step(const ScrollView& view) {
  if (!moving_) return;
  const float position = view.NormalizedPosition();
  // Clamping prevents overshoot; a tiny positive speed takes the second branch and lands on the
  // target directly.
  view.SetNormalizedPosition(speed_ > kTolerance ? std::min(position + speed_, target_)
                                                 : std::max(position + speed_, target_));
  if (std::abs(view.NormalizedPosition() - target_) < kTolerance) Stop();
}

}  // namespace zg
