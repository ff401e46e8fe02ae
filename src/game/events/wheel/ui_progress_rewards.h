#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/events/wheel/wheel_pool_item.h"

namespace zg {

class AnimatedSlider;
class RewardList;
class UIProgressRewardsBox;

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

/// One box on the track.
class UIProgressRewardsBox : public Component {
  Q_OBJECT
  ZG_PART(Node, animator)  ///< Its bools "CanOpen" and "Opened".
  ZG_PART(Button, boxButton)

 public:
  using ClaimAction = std::function<void(UIProgressRewardsBox&)>;

  void Show(const UIProgressRewardsBoxParam& param, float position, int current);
  void Hide() const { node().SetActive(false); }
  void SetBoxState(int current);
  [[nodiscard]] bool CanClaim(int current) const;
  void SetClaimCallback(ClaimAction action) { mClaimAction = std::move(action); }
  Task Claim();
  [[nodiscard]] const std::optional<UIProgressRewardsBoxParam>& Param() const { return mParam; }
  [[nodiscard]] int Index() const { return mParam ? mParam->index : 0; }
  [[nodiscard]] int Condition() const { return mParam ? mParam->condition : 0; }
  [[nodiscard]] bool Claimed() const { return mParam && mParam->claimed; }
  [[nodiscard]] const Button& BoxButton() const { return boxButton; }

 private:
  std::optional<UIProgressRewardsBoxParam> mParam;
  ClaimAction mClaimAction;
};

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
