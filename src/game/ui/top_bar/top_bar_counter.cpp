/*
 * Shows a whole number and runs it to a new value frame by frame. Set and RunTo both stop the
 * earlier run first, so that two tasks never write the label in turn.
 */
#include "game/ui/top_bar/top_bar_counter.h"

#include <QLocale>
#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/base/clock.h"

namespace zg {
namespace {

constexpr float kPulseScale = 1.7F;
constexpr float kPulseSeconds = 0.05F;

}  // namespace

void TopBarCounter::Set(int value) {
  run_.Stop();
  Show(value);
}

void TopBarCounter::RunTo(int target, float seconds) {
  run_.Stop();
  // Going from 100 to 400 in 0.5 seconds gives 600 a second, about 10 a frame at 60 frames.
  run_ = StartTask(this, Count(target, static_cast<float>(std::abs(target - shown_)) / seconds));
}

void TopBarCounter::Pulse() const {
  Tween::Sequence(label_)
      .Append(Tween::Scale(label_, kPulseScale, kPulseSeconds))
      .Append(Tween::Scale(label_, 1, kPulseSeconds));
}

void TopBarCounter::Show(int value) {
  shown_ = value;
  // The German locale groups with dots: 12345 becomes "12.345".
  label_.SetText(QLocale(QLocale::German).toString(value));
}

Task TopBarCounter::Count(int target, float perSecond) {
  while (shown_ != target) {
    co_await EndOfFrame();
    // A slow run would truncate to a step of 0 and never arrive.
    const int step = std::max(static_cast<int>(perSecond * Time::Delta()), 1);
    Show(shown_ + std::clamp(target - shown_, -step, step));
  }
}

}  // namespace zg
