#pragma once

#include <deque>
#include <functional>

#include "game/core/timer.h"
#include "game/ui/page_base.h"
#include "game/ui/reward/game_reward_param.h"

namespace zg {

class RewardList;

/// The page "GameReward": shows a `GameRewardParam`, credits it when the player claims, and closes itself.
///
/// Rewards that arrive while it is open are shown in turn, so all are credited by the time it reports its close.
class UiGameReward : public PageBase {
  Q_OBJECT
  ZG_PART(Label, title)
  ZG_PART(Label, tips)
  ZG_PART(ScrollView, scrollView)
  ZG_PART(Ref<RewardList>, rewardList)
  ZG_PART(Button, claimButton)
  ZG_PART(Button, doubleButton)
  ZG_PART(Button, claimTextButton)  ///< The plain claim of a reward that could be doubled.

 public:
  /// The video that doubles a reward, played by the feature that owns the adverts, which sets it in its `Init`.
  /// Without it no video is ever ready.
  struct DoublingVideo {
    std::function<bool()> play;                 ///< Starts the video; false when none is ready.
    std::function<bool(AdAddress)> isDoubling;  ///< Whether a video that has closed was one that `play` started.
  };
  static void SetDoublingVideo(DoublingVideo video);

  /// The reward on the screen while its claim has not begun.
  [[nodiscard]] const GameRewardParam* Unclaimed() const {
    return unclaimed_.empty() || claim_.IsRunning() ? nullptr : &unclaimed_.front();
  }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnReopen() override;
  void RegisterEvents() override;
  void OnBeginClose() override;

  void AcceptParam();
  void ShowNext();
  void SetButtons(bool canDouble);

  void OnClickClaimButton() { Claim(1); }
  void OnClickDoubleButton();
  void OnADVideoWatched() { videoWatched_ = true; }
  void OnADVideoClosed(AdAddress address);

  void Claim(int multiplier);
  Task ClaimPropsTask(int multiplier);
  void PlayClaimEffects(const GameRewardParam& reward) const;

  std::deque<GameRewardParam> unclaimed_;  ///< The first is on the screen.
  TaskHandle claim_;
  TimerHandle plainClaimTimer_;
  bool videoWatched_ = false;
};

}  // namespace zg
