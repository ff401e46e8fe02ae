/*
 * Shows a progress bar with reward boxes placed along it, and a bubble that previews the rewards
 * of a box. SetProgress lays the boxes out from records, AddProgress animates the bar and then
 * refreshes them, and both keep the current value against which claims are judged. A claim starts
 * from a click or from TryClaimRewardBox and runs as a coroutine that plays the opening before it
 * calls the claim action. A click on a box not yet reached opens the bubble instead.
 */
#include "game/events/wheel/ui_progress_rewards.h"

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/local_language.h"
#include "game/events/wheel/ui_progress_rewards_box.h"
#include "game/events/wheel/ui_progress_rewards_tips.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/reward_list.h"
#include "game/ui/widgets/animated_slider.h"

namespace zg {

ZG_REGISTER(UIProgressRewardsTips)
ZG_REGISTER(UIProgressRewardsBox)
ZG_REGISTER(UIProgressRewards)

// The bubble

void UIProgressRewardsTips::Show(const UIProgressRewardsBox& box, int current) {
  node().SetActive(true);
  // The title names what is still missing: a condition of 50 at a progress of 30 shows 20.
  if (title) title.SetText(LocalLanguage::Item(titleFormat, box.Condition() - current));
  SetProps(box.Param() ? box.Param()->rewards : std::vector<PropLocalData>{});
  SetPosition(box.node().Position().x);
}

void UIProgressRewardsTips::Show(const std::vector<PropLocalData>& rewards) {
  node().SetActive(true);
  SetProps(rewards);
  SetPosition(node().Position().x);
}

void UIProgressRewardsTips::SetProps(const std::vector<PropLocalData>& rewards) {
  // Both Show overloads fill in the rewards before they call SetPosition, because that measures
  // the bubble's width.
  rewardsRoot->Show(rewards);
  node().RebuildLayout();
}

void UIProgressRewardsTips::SetPosition(float worldX) {
  // Moved to the wanted place first, as the edges below are measured from where the bubble stands.
  node().SetPosition({worldX, node().Position().y});
  if (!node().Parent()) return;
  // Kept inside the page's rectangle. Both are measured in world units, as the position is: the bubble's own size is
  // in design pixels.
  const Node page = PageManager::Instance().node();
  const float pageLeft = page.ToWorld({-page.Size().x / 2, 0}).x;
  const float pageRight = page.ToWorld({page.Size().x / 2, 0}).x;
  const float half = node().Size().x / 2;
  const float left = node().ToWorld({-half, 0}).x;
  const float right = node().ToWorld({half, 0}).x;
  const Vec2 at = node().Position();
  // Shifts by just the overhang: with a page from -5 to 5, a bubble of half width 1 at 4.5 reaches
  // 5.5 and moves back to 4. If it overhangs on both sides, the left edge is the one aligned.
  if (pageLeft > left) {
    node().SetPosition({at.x + pageLeft - left, at.y});
  } else if (pageRight < right) {
    node().SetPosition({at.x - (right - pageRight), at.y});
  }
}

// One box

void UIProgressRewardsBox::Show(const UIProgressRewardsBoxParam& param, float position, int current) {
  mParam = param;
  node().SetLocalPosition({position, node().LocalPosition().y});
  node().SetActive(true);
  SetBoxState(current);
}

void UIProgressRewardsBox::SetBoxState(int current) {
  // Boxes are reused for new records, so a button that an earlier claim switched off is enabled
  // again before the state is chosen.
  boxButton.SetInteractable(true);
  Animator state(animator);
  if (Claimed()) {
    state.SetBool("CanOpen", false);
    state.SetBool("Opened", true);
    boxButton.SetInteractable(false);
    return;
  }
  // Reaching the condition exactly is enough, the same comparison as in CanClaim.
  state.SetBool("CanOpen", mParam && current >= mParam->condition);
  state.SetBool("Opened", false);
}

bool UIProgressRewardsBox::CanClaim(int current) const {
  return mParam && current >= mParam->condition && !mParam->claimed;
}

Task UIProgressRewardsBox::Claim() {
  {
    // Lives in the coroutine's frame across the wait and ends with this block, so the claim action
    // runs after this lock is released.
    const InputLock lock;
    Animator(animator).SetBool("Opened", true);
    co_await Wait(0.6);
    AudioManager::Instance().PlaySound(AudioName::gift_box_open);
  }
  if (mParam && mClaimAction) {
    // The action runs before the record is marked, so it is called while claimed is not yet set by
    // this claim.
    mClaimAction(*this);
    mParam->claimed = true;
  }
  boxButton.SetInteractable(false);
}

// The track

void UIProgressRewards::OnCreate() {
  boxes = boxesRoot.GetAllInChildren<UIProgressRewardsBox>();
  for (UIProgressRewardsBox* box : boxes) Bind(*box);
  rewardTips->Hide();
}

void UIProgressRewards::Bind(UIProgressRewardsBox& box) {
  box.BoxButton().OnClick(&box, [this, &box] { OnclickRewardBox(box); });
  // Covers boxes cloned after the callback was set; SetBoxClaimCallback covers those that already
  // exist.
  if (claimAction_) box.SetClaimCallback(claimAction_);
}

void UIProgressRewards::SetProgress(int current, int total, const std::vector<UIProgressRewardsBoxParam>& records) {
  mCurrentProgress = current;
  mTotalProgress = total;
  slider->SetProgress(current, total);
  // All are hidden first, so a box without a record in the new list does not stay visible from an
  // earlier call.
  for (UIProgressRewardsBox* box : boxes) box->Hide();
  const float width = boxesRoot.Size().x;
  for (const UIProgressRewardsBoxParam& record : records) {
    // Clones the last box until the index exists: with three boxes, index 4 takes two clones. Each
    // clone is bound like the boxes from the scene, otherwise its clicks would do nothing.
    while (std::ssize(boxes) <= record.index && !boxes.empty()) {
      const Node copy = boxes.back()->node().Clone(boxesRoot);
      auto* box = copy.Get<UIProgressRewardsBox>();
      if (!box) break;
      boxes.push_back(box);
      Bind(*box);
    }
    // Reached without a box when there was none to clone or the clone lacks the component; the
    // record is then skipped.
    if (record.index >= std::ssize(boxes)) continue;
    // Measured from the left end of the area; the box's local x is taken about the area's centre.
    const float position = total > 0 ? width * static_cast<float>(record.condition) / static_cast<float>(total) : 0;
    // With a width of 600, a condition of 25 and a total of 100, the position is 150 and the local
    // x is -150.
    boxes[record.index]->Show(record, position - width / 2, current);
  }
  rewardTips->Hide();
}

Task UIProgressRewards::AddProgress(int amount) {
  // Raised before the animation, so a click during it is already judged by the new value.
  mCurrentProgress += amount;
  co_await slider->ChangeProgress(mCurrentProgress, AudioName::mission_progress);
  // Refreshed after the bar has arrived, so a box does not turn openable ahead of it.
  for (UIProgressRewardsBox* box : boxes) box->SetBoxState(mCurrentProgress);
  co_await NextFrame();
}

void UIProgressRewards::SetBoxClaimCallback(const UIProgressRewardsBox::ClaimAction& callback) {
  // Kept as well as handed out, for the boxes that SetProgress may clone later.
  claimAction_ = callback;
  for (UIProgressRewardsBox* box : boxes) box->SetClaimCallback(callback);
}

// Starts at most one claim, for the first claimable box in list order. True means that the claim
// has begun, not that its rewards have been given.
bool UIProgressRewards::TryClaimRewardBox() {
  for (UIProgressRewardsBox* box : boxes) {
    if (box->CanClaim(mCurrentProgress)) {
      zg::StartTask(&PageManager::Instance(), box->Claim());
      return true;
    }
  }
  return false;
}

void UIProgressRewards::OnclickRewardBox(UIProgressRewardsBox& box) {
  if (box.Claimed()) return;
  if (box.CanClaim(mCurrentProgress)) {
    zg::StartTask(&PageManager::Instance(), box.Claim());
    return;
  }
  // Left for boxes neither claimed nor claimable, so with a record the missing amount in the title
  // is above zero.
  rewardTips->Show(box, mCurrentProgress);
}

}  // namespace zg
