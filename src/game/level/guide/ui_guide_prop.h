#pragma once

#include "engine/anim/animator.h"
#include "game/ui/page_base.h"

namespace zg {

/// A tutorial of a prop of the level screen: an example plays until the player closes it, and then the prop's icon
/// flies into its button. The three differ in their flag and prop only.
class UIGuideProp : public PageBase {
  Q_OBJECT
  ZG_PART(Node, g)                             ///< Holds the example, as its child named `exampleName`.
  ZG_SETTING(QString, exampleName, QString())  ///< The example's template name, such as "HowToUseShuffle".

 public:
  static constexpr auto FLY_PROP_PATH = "UI/Guide/GuideProp";

 protected:
  UIGuideProp(const char* flag, int propId) : flag_(flag), propId_(propId) {}

 private:
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnBeginClose() override;

  const char* flag_;
  int propId_;
  Animator guideAnimator;
};

class UIGuideShuffle : public UIGuideProp {
  Q_OBJECT
 public:
  UIGuideShuffle();
};

class UIGuideHint : public UIGuideProp {
  Q_OBJECT
 public:
  UIGuideHint();
};

class UIGuideSpyglass : public UIGuideProp {
  Q_OBJECT
 public:
  UIGuideSpyglass();
};

}  // namespace zg
