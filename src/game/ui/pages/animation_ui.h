#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/component.h"

namespace zg {

/// Shows and hides its node with the animator of the child "Panel": the bool "On", and the clips "On" and "Off".
/// Without such an animator both take no time.
class AnimationUI : public Component {
  Q_OBJECT

 public:
  /// In seconds.
  [[nodiscard]] float GetAnimationTime(bool enter) const;

 protected:
  Task Show(bool playAnimation);
  /// The node stays active.
  Task Hide(bool playAnimation);

  virtual void OnBeginShow(bool /*playAnimation*/) {}
  virtual void OnShowed() {}
  virtual void OnBeginHide(bool /*playAnimation*/) {}
  virtual void OnHided() {}
  virtual Task PlayEnterAnimation() { return PlayAnimation(/*enter=*/true); }
  virtual Task PlayLeaveAnimation() { return PlayAnimation(/*enter=*/false); }

 private:
  [[nodiscard]] Animator PanelAnimator() const { return node().Find("Panel"); }
  [[nodiscard]] bool HaveAnimationClipper() const { return !PanelAnimator().ClipNames().isEmpty(); }
  Task PlayAnimation(bool enter);

  bool show_ = false;
};

}  // namespace zg
