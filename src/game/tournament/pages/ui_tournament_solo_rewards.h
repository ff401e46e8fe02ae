#pragma once

#include <vector>

#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/config/tournament_tables.h"
#include "game/data/player/prop_local_data.h"

namespace zg {

class AnimatedSlider;
class UIProp;

/// One box of the score-box track.
class UITournamentSoloRewardsBox : public Component {
  Q_OBJECT
  ZG_PART(Node, animator)  ///< Its trigger "Open".
  ZG_PART(Button, button)

 public:
  static constexpr float kFlightSeconds = 0.75F;
  static constexpr double kOpenSoundDelay = 1.2;

  /// At `pPosition` from the left end of the bar.
  void Show(const TournamentSoloRewardsConfig& row, float pPosition);
  void Hide() const { node().SetActive(false); }
  /// Flies to `pScreenMiddleCenter` and opens.
  Task OpenBox(Node pScreenMiddleCenter);

  [[nodiscard]] int NeedScore() const { return needScore_; }
  [[nodiscard]] const std::vector<PropLocalData>& Rewards() const { return rewards_; }
  [[nodiscard]] const Button& BoxButton() const { return button; }

 private:
  int needScore_ = 0;
  std::vector<PropLocalData> rewards_;
};

/// The score-box track of a tournament: a bar of the score with a box at each threshold still ahead, and a tip that
/// lists a box's rewards. It draws what `TournamentSoloRewardsManager` keeps.
class UITournamentSoloRewards : public Component {
  Q_OBJECT
  ZG_PART(Ref<AnimatedSlider>, slider)
  ZG_PART(Node, boxesRoot)
  /// The prototype of the boxes. The template places at least one box in `boxesRoot`; more are made from this, since
  /// Qt copies no item but a prototype.
  ZG_PART(Node, boxAsset)
  ZG_PART(Node, rewardTipsRoot)
  ZG_PART(Label, rewardTipsTitle)
  ZG_PART(Node, rewardsRoot)
  ZG_PART(Node, rewardAsset)

 public:
  /// The tip's title: how many points a box still lies ahead.
  static constexpr int kTitleText = 70216;

  void Refresh();
  /// One point of score: the bar runs on, and the box that the score reaches opens.
  Task AddScore(Node pScreenMiddleCenter);
  void ShowRewardsTips(const UITournamentSoloRewardsBox& box);
  void HideRewardTips() const { rewardTipsRoot.SetActive(false); }

  [[nodiscard]] const std::vector<UITournamentSoloRewardsBox*>& Boxes() const { return boxes_; }

 protected:
  void OnCreate() override;

 private:
  void Bind(UITournamentSoloRewardsBox& box);

  std::vector<UITournamentSoloRewardsBox*> boxes_;
  std::vector<UIProp*> mUIProps;
};

}  // namespace zg
