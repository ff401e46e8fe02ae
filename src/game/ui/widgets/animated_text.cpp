/*
 * Writes a number with its postfix on the label and counts it to a target by interpolating over
 * the elapsed time. A new count starts from the value last shown, fraction included.
 */
#include "game/ui/widgets/animated_text.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/register.h"
#include "engine/widgets/widgets.h"
#include "game/core/audio/audio_manager.h"

namespace zg {

ZG_REGISTER(AnimatedText)

void AnimatedText::SetValue(float value) {
  current_ = value;
  Label(node()).SetText(ToText(static_cast<int>(value)) + postfix);
}

Task AnimatedText::ChangeToTargetWithAni(int target, float duration, bool playSound) {
  const Owner self = this;  // The task belongs to the caller, who may outlive the label.
  const float from = current_;
  const auto to = static_cast<float>(target);
  if (from != to && playSound) AudioManager::Instance().PlaySound(AudioName::percentage_up);

  // Equal values or a duration of 0 skip the loop, so the division never meets a zero.
  for (float elapsed = 0; from != to && elapsed < duration;) {
    elapsed += Time::Delta();
    SetValue(Lerp(from, to, std::min(elapsed / duration, 1.0F)));
    co_await NextFrame();
    if (!self.IsAlive()) co_return;
  }
  // Sets the exact target, also when the loop was skipped.
  SetValue(to);
  co_await NextFrame();
}

}  // namespace zg
