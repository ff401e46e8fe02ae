#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "game/achievements/pages/ui_consume_prop.h"
#include "game/data/player/prop_local_data.h"
#include "game/ui/page_base.h"

namespace zg {

class AnimatedSlider;
class UICountDown;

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
