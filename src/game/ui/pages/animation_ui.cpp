/*
 * Runs the show and hide sequences, each as a begin hook, an optional clip and an end hook, with
 * show_ telling which came last.
 */
#include "game/ui/pages/animation_ui.h"

#include "game/data/config_data.h"

namespace zg {
namespace {

constexpr auto kOn = ConfigData::ANIM_ON_NAME_S;
constexpr auto kOff = ConfigData::ANIM_OFF_NAME_S;

}  // namespace

float AnimationUI::GetAnimationTime(bool enter) const {
  return PanelAnimator().ClipLength(enter ? kOn : kOff).value_or(0);
}

Task AnimationUI::Show(bool playAnimation) {
  const bool wasShown = std::exchange(show_, true);
  // Showing a page that is already shown skips the clip but still calls both hooks.
  const bool animate = playAnimation && !wasShown;
  node().SetActive(true);
  OnBeginShow(animate);
  if (animate) {
    co_await PlayEnterAnimation();
  } else if (const Animator panel = PanelAnimator(); panel.ClipLength(kOn)) {
    // Set here too, so that a later leave animation has something to switch off.
    panel.SetBool(kOn, true);
    panel.Play(kOn, 1);
  }
  OnShowed();
}

Task AnimationUI::Hide(bool playAnimation) {
  const bool wasShown = std::exchange(show_, false);
  const bool animate = playAnimation && wasShown;
  OnBeginHide(animate);
  if (animate) co_await PlayLeaveAnimation();
  OnHided();
}

Task AnimationUI::PlayAnimation(bool enter) {
  if (!HaveAnimationClipper()) co_return;
  PanelAnimator().SetBool(kOn, enter);
  // A panel that lacks this clip waits 0 seconds.
  co_await Wait(GetAnimationTime(enter));
}

}  // namespace zg
