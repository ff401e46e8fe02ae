#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/events/wheel/ui_progress_rewards_box.h"

namespace zg {

class RewardList;

/// The bubble that lists the rewards of a box, and how far off it still is.
class UIProgressRewardsTips : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Label, title)
  ZG_SETTING(int, titleFormat, 70216)
  ZG_PART(Ref<RewardList>, rewardsRoot)

 public:
  void Show(const UIProgressRewardsBox& box, int current);
  void Show(const std::vector<PropLocalData>& rewards);
  void Hide() const { node().SetActive(false); }
  /// Moves to world x, kept inside the page's rectangle.
  void SetPosition(float worldX);
  void SetProps(const std::vector<PropLocalData>& rewards);
};

}  // namespace zg
