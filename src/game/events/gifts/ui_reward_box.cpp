/*
 * Runs two gift pages that both lead on to the reward page. UIRewardBox copies its gift when it
 * opens, credits it when the button is pressed or, failing that, when the page closes, and then
 * shows the same props on the reward page. UICommonGiftBox credits nothing itself and passes its
 * prepared gift on after closing.
 */
#include "game/events/gifts/ui_reward_box.h"

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/gifts/return_reward_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {

ZG_REGISTER(UIRewardBox)
ZG_REGISTER(UICommonGiftBox)

namespace {

constexpr auto kOpenClip = "DailyRewardBOXGift";

}  // namespace

float UIRewardBox::GetAnimTime() const { return Animator(box).ClipLength(kOpenClip).value_or(0); }

void UIRewardBox::OnAwake() {
  OnClick(openButton, [this] { Run(OpenBox()); });
}

void UIRewardBox::OnBeginOpen(bool /*isBack*/) {
  const auto* row = Param<ReturnRewardConfig>();
  mReturnRewardConfig = row ? std::optional(*row) : std::nullopt;
  mPropsData =
      row ? CommonMethod::ParsePropString(row->rewardIDs, row->rewardCounts, '&') : std::vector<PropLocalData>{};
  // Clears what an earlier opening left behind; a flag still set would block the new claim.
  claimed_ = false;
  openButton.SetInteractable(true);
  Animator(box).SetBool("Open", false);
}

Task UIRewardBox::OpenBox() {
  if (claimed_) co_return;
  openButton.SetInteractable(false);
  // The claim comes before the wait for the clip, so a page closed halfway through has already
  // credited the gift.
  ClaimRewards();
  Animator(box).SetBool("Open", true);
  co_await Wait(GetAnimTime());
  Close();
}

void UIRewardBox::ClaimRewards() {
  // The gift is credited exactly once an opening: by the box, or by the close when the box stayed shut.
  if (claimed_) return;
  claimed_ = true;
  PlayerData& player = DataManager::Player();
  for (const PropLocalData& prop : mPropsData)
    player.AddProp(prop.Id, prop.Count, PropFrom::ReturnReward, true, false, true);
  ReturnRewardManager::Instance().ReceiveReward(mReturnRewardConfig ? &*mReturnRewardConfig : nullptr);
}

void UIRewardBox::OnBeginClose() {
  ClaimRewards();
  GameRewardParam reward(mPropsData, PropFrom::ReturnReward);
  // ClaimRewards has already added these props, so the reward page is told not to add them again.
  reward.needAddProp = false;
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
}

void UICommonGiftBox::OnAwake() {
  OnClick(closeBtn, [this] {
    // The gift is copied before Close, so opening the reward page does not depend on this page's
    // field afterwards.
    const std::optional<GameRewardParam> gift = param;
    Close();
    if (gift) PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, *gift);
  });
}

void UICommonGiftBox::OnBeginOpen(bool /*isBack*/) {
  const auto* gift = Param<GameRewardParam>();
  param = gift ? std::optional(*gift) : std::nullopt;
}

}  // namespace zg
