#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/events/wheel/ui_progress_rewards_box.h"
#include "game/events/wheel/ui_progress_rewards_tips.h"
#include "game/events/wheel/wheel_pool_item.h"

namespace zg {

class AnimatedSlider;

/// A bar with reward boxes along it at their thresholds. The owner keeps the progress and what is claimed.
class UIProgressRewards : public Component {
  Q_OBJECT
  ZG_PART(Ref<AnimatedSlider>, slider)
  ZG_PART(Node, boxesRoot)
  ZG_PART(Ref<UIProgressRewardsTips>, rewardTips)

 public:
  void SetProgress(int current, int total, const std::vector<UIProgressRewardsBoxParam>& boxes);
  Task AddProgress(int amount);
  void SetBoxClaimCallback(const UIProgressRewardsBox::ClaimAction& callback);
  /// Starts the claim of the first box that is due; one a call.
  bool TryClaimRewardBox();
  void OnclickRewardBox(UIProgressRewardsBox& box);
  [[nodiscard]] int CurrentProgress() const { return mCurrentProgress; }
  [[nodiscard]] const std::vector<UIProgressRewardsBox*>& Boxes() const { return boxes; }

 protected:
  void OnCreate() override;

 private:
  void Bind(UIProgressRewardsBox& box);

  std::vector<UIProgressRewardsBox*> boxes;
  UIProgressRewardsBox::ClaimAction claimAction_;
  int mCurrentProgress = 0;
  int mTotalProgress = 0;
};

}  // namespace zg
