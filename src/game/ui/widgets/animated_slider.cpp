/*
 * Shows progress as a bar and a text, either at once or as a run over animTime. SetProgress sets
 * the state in one step, while SetProgressWithAni takes the new total first and then jumps down or
 * leaves the way up to ChangeProgress. The shown value is a float that moves towards a whole
 * target.
 */
#include "game/ui/widgets/animated_slider.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"

namespace zg {
namespace {

constexpr double kCompletedMarkDelay = 0.5;

}  // namespace

ZG_REGISTER(AnimatedSlider)

void AnimatedSlider::SetProgress(int current, int total) {
  totalValue_ = total < 0 ? 1 : total;
  // Caps at the total: 12 of 10 is shown as 10 of 10.
  targetValue_ = std::min(current, totalValue_);
  currentValue_ = static_cast<float>(targetValue_);
  UpdateProgress();
  SetCompletedTextActive(targetValue_ == totalValue_);
}

Task AnimatedSlider::SetProgressWithAni(int target, int total, std::optional<AudioName> sound) {
  if (!node().IsActiveInHierarchy()) co_return;
  totalValue_ = total < 0 ? 1 : total;
  UpdateProgress();
  if (currentValue_ > static_cast<float>(target)) {
    SetProgress(target, total);
  } else {
    co_await ChangeProgress(target, sound);
  }
}

Task AnimatedSlider::ChangeProgress(int target, std::optional<AudioName> sound) {
  const Owner self = this;  // The task belongs to the caller, who may outlive the bar.
  targetValue_ = std::min(target, totalValue_);
  const float distance = static_cast<float>(targetValue_) - currentValue_;
  if (distance == 0) co_return;
  if (sound) AudioManager::Instance().PlaySound(*sound);

  while (distance > 0 && currentValue_ < static_cast<float>(targetValue_)) {
    // From 2 to 5 in 0.5 seconds moves 6 a second. The cap makes the run end exactly on the
    // target, which the exact comparison in isFull relies on.
    currentValue_ = std::min(currentValue_ + distance / animTime * Time::Delta(), static_cast<float>(targetValue_));
    UpdateProgress();
    co_await NextFrame();
    if (!self.IsAlive()) co_return;
  }
  const auto isFull = [this] { return currentValue_ == static_cast<float>(totalValue_); };
  if (!isFull()) co_return;
  co_await Wait(kCompletedMarkDelay);
  // Checked again, since another call may have moved the bar during the wait.
  if (self.IsAlive() && isFull()) SetCompletedTextActive(true);
}

void AnimatedSlider::UpdateProgress() const {
  const float fraction = CommonMethod::GetPercent(currentValue_, totalValue_);
  slider.SetValue(fraction);
  imageSlider.SetFillAmount(fraction);
  const QString format = progressTextFormat == 0 ? "{0}/{1}" : LocalLanguage::Item(progressTextFormat);
  // The cast drops the fraction, so 2.9 still reads as 2.
  text.SetText(Format(format, static_cast<int>(currentValue_), totalValue_));
}

void AnimatedSlider::SetCompletedTextActive(bool active) const {
  completedText.SetActive(active);
  // Without a completedText node the bar keeps its numbers when full.
  if (completedText && active) text.SetText({});
}

}  // namespace zg
