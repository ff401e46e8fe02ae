#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/widgets/widgets.h"
#include "game/data/player/prop_local_data.h"
#include "game/ui/page_base.h"

namespace zg {

class AnimatedSlider;
class UICountDown;

/// The icon and name of the prop that a prop task asks for.
class UIConsumeProp : public Component {
  Q_OBJECT
  ZG_PART(Node, propIcon)
  ZG_OPTIONAL_PART(Label, txt)

 public:
  void ShowTargetProp(int propId);
};

/// The home page's button of the prop task: the time left, the progress, and a mark when the reward is ready.
class UIPropTaskButton : public Component {
  Q_OBJECT
  ZG_PART(Button, propTaskBtnObj)
  ZG_PART(Ref<UICountDown>, counDown)
  ZG_PART(Node, giftTipObj)
  ZG_PART(Ref<AnimatedSlider>, animatedSlider)

 public:
  void IsShowPropTaskBtn(bool show);
  void IsPlayAniPropTask(bool ready);
  void UpdatePropTaskProgress();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
};

/// The page "UIPropConsumeTask": the prop to spend, the progress, the time left and the stage's rewards, with one
/// button that claims the reward or starts the player's level.
class UIPropConsumeTask : public PageBase {
  Q_OBJECT
  ZG_PART(Ref<UIConsumeProp>, targetProp)
  ZG_PART(Ref<AnimatedSlider>, propProgress)
  ZG_PART(Label, desTxt)
  ZG_PART(Ref<UICountDown>, propTaskCountDown)
  ZG_PART(Button, playButton)
  ZG_PART(Label, playBtnTxt)
  ZG_PART(Node, boxRewardsContent)
  ZG_PART(Node, boxRewardPropPrefab)

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;

 private:
  void OnClickPlayBtn();

  std::vector<PropLocalData> rewards_;
  std::vector<Node> props_;
};

}  // namespace zg
