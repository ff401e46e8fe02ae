/*
 * Draws the score bar with its reward boxes and the tip that lists a box's contents. Refresh hides
 * every box and then places those the manager still lists, where row Id n belongs to the box at
 * index n - 1. AddScore raises the score in the manager, lets the bar catch up and then opens the
 * box reached. Boxes and tip cells are kept and reused, and are cloned only when there are too
 * few.
 */
#include "game/tournament/pages/ui_tournament_solo_rewards.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/tournament/tournament_solo_rewards_manager.h"
#include "game/ui/reward/ui_prop.h"
#include "game/ui/widgets/animated_slider.h"

namespace zg {

ZG_REGISTER(UITournamentSoloRewardsBox)
ZG_REGISTER(UITournamentSoloRewards)

void UITournamentSoloRewardsBox::Show(const TournamentSoloRewardsConfig& row, float pPosition) {
  node().SetActive(true);
  needScore_ = row.levelCount;
  rewards_ = CommonMethod::ParsePropString(row.rewardIDs, row.rewardCounts, '&');
  const Node parent = node().Parent();
  // The parent's local x is taken about its centre; the bar starts at its left edge.
  node().SetLocalPosition({pPosition - parent.Size().x / 2, 0});
}

// The box flies while it opens; the sound comes as the lid goes.
Task UITournamentSoloRewardsBox::OpenBox(Node pScreenMiddleCenter) {
  // The move is not awaited, so the flight and the animation run side by side: the box arrives
  // after 0.75 s, and the sound follows 1.2 s after the start.
  Tween::Move(node(), pScreenMiddleCenter.Position(), kFlightSeconds);
  Animator(animator).SetTrigger("Open");
  co_await Wait(kOpenSoundDelay);
  AudioManager::Instance().PlaySound(AudioName::gift_box_open);
}

void UITournamentSoloRewards::OnCreate() {
  rewardAsset.SetActive(false);
  // Boxes placed by the template are taken in the order found, which decides the Id each one
  // serves.
  boxes_ = boxesRoot.GetAllInChildren<UITournamentSoloRewardsBox>();
  for (UITournamentSoloRewardsBox* box : boxes_) Bind(*box);
  HideRewardTips();
}

void UITournamentSoloRewards::Bind(UITournamentSoloRewardsBox& box) {
  box.BoxButton().OnClick(&box, [this, &box] { ShowRewardsTips(box); });
}

void UITournamentSoloRewards::Refresh() {
  const TournamentSoloRewardsManager& track = TournamentSoloRewardsManager::Instance();
  slider->SetProgress(track.CurrentScore(), track.MaxScore());
  // Boxes whose gifts are no longer listed must vanish, so all are hidden before the remaining
  // ones are shown.
  for (UITournamentSoloRewardsBox* box : boxes_) box->Hide();
  const float width = boxesRoot.Size().x;
  for (const TournamentSoloRewardsConfig& row : track.GetTheRestGifts()) {
    // A new box is made like the last: from the prototype of the boxes.
    while (std::ssize(boxes_) < row.Id) {
      // With three boxes and a row of Id 5, two clones are added, so that index 4 exists.
      auto* box = boxAsset.Clone(boxesRoot).GetInChildren<UITournamentSoloRewardsBox>();
      if (!box) break;
      box->Hide();
      boxes_.push_back(box);
      Bind(*box);
    }
    // Skips an Id below 1, and one still out of reach because cloning gave no box.
    if (row.Id < 1 || row.Id > std::ssize(boxes_)) continue;
    // The box stands at its share of the bar: with a width of 600, a top score of 20 and a
    // threshold of 5 it gets 150, which Show turns into -150 about the centre of a parent of the
    // same width.
    boxes_[static_cast<std::size_t>(row.Id) - 1]->Show(
        row, width * static_cast<float>(row.levelCount) / static_cast<float>(track.MaxScore()));
  }
  HideRewardTips();
}

Task UITournamentSoloRewards::AddScore(Node pScreenMiddleCenter) {
  TournamentSoloRewardsManager& track = TournamentSoloRewardsManager::Instance();
  // The score is raised first, since the bar then runs to the manager's new value.
  track.AddScore();
  co_await slider->ChangeProgress(track.CurrentScore(), AudioName::sfx_dailyreward_gift);
  const std::optional<TournamentSoloRewardsConfig> gift = track.GetCurrentGift();
  // Most points need not reach a gift; without one, or without a box for its Id, only the bar
  // moves.
  if (!gift || gift->Id < 1 || gift->Id > std::ssize(boxes_)) co_return;
  co_await boxes_[static_cast<std::size_t>(gift->Id) - 1]->OpenBox(pScreenMiddleCenter);
}

void UITournamentSoloRewards::ShowRewardsTips(const UITournamentSoloRewardsBox& box) {
  rewardTipsRoot.SetActive(true);
  const int ahead = box.NeedScore() - TournamentSoloRewardsManager::Instance().CurrentScore();
  rewardTipsTitle.SetText(LocalLanguage::Item(kTitleText, ahead));
  const std::vector<PropLocalData>& rewards = box.Rewards();
  while (mUIProps.size() < rewards.size()) {
    auto* prop = rewardAsset.Clone(rewardsRoot).GetInChildren<UIProp>();
    if (!prop) break;
    mUIProps.push_back(prop);
  }
  // Cells beyond this box's rewards are left from a longer list and are hidden, not destroyed, for
  // the next tip.
  for (std::size_t i = 0; i < mUIProps.size(); ++i) {
    if (i < rewards.size()) {
      mUIProps[i]->node().SetActive(true);
      mUIProps[i]->ShowProp(rewards[i]);
    } else {
      mUIProps[i]->Hide();
    }
  }
  // The new texts and cells change the tip's size, so the layout is rebuilt, inner node first,
  // before the width is read below.
  rewardsRoot.RebuildLayout();
  rewardTipsRoot.RebuildLayout();

  // Over the box, but never past the edges of the track.
  const Node parent = rewardTipsRoot.Parent();
  const float half = rewardTipsRoot.Size().x / 2;
  const float parentHalf = parent.Size().x / 2;
  float x = parent.ToLocal(box.node().Position()).x;
  // With a parent 600 wide and a tip 200 wide, a box at -250 would put the tip's left edge at
  // -350, past -300, so x becomes -200.
  if (x - half < -parentHalf) {
    x = -parentHalf + half;
  } else if (x + half > parentHalf) {
    x = parentHalf - half;
  }
  rewardTipsRoot.SetLocalPosition({x, rewardTipsRoot.LocalPosition().y});
}

}  // namespace zg
