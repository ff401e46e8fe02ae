/*
 * Runs the reward page as a queue: opening or reopening it adds the given parameter to unclaimed_,
 * whose front is on the screen. A claim, started by a button or by the close of a doubling video,
 * takes the front out, plays its effects, credits it and then shows the next one or closes the
 * page. Whatever is still queued when the page closes is credited at that point.
 */
#include "game/ui/reward/ui_game_reward.h"

#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/core/singleton.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/ui/effects/effect_loader.h"
#include "game/ui/messages/toast.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/pending_rewards.h"
#include "game/ui/reward/reward_list.h"

namespace zg {
namespace {

constexpr double kDoublingSeconds = 0.5;
constexpr double kClaimSeconds = 0.6;

/// The hook of the adverts' owner, which goes with the managers at a reload.
struct DoublingVideoHook : Singleton<DoublingVideoHook> {
  UiGameReward::DoublingVideo video;
};

}  // namespace

ZG_REGISTER(UiGameReward)

void UiGameReward::SetDoublingVideo(DoublingVideo video) { DoublingVideoHook::Instance().video = std::move(video); }

void UiGameReward::OnAwake() {
  OnClick(claimButton, &UiGameReward::OnClickClaimButton);
  OnClick(claimTextButton, &UiGameReward::OnClickClaimButton);
  OnClick(doubleButton, &UiGameReward::OnClickDoubleButton);
}

void UiGameReward::OnBeginOpen(bool /*isBack*/) {
  AcceptParam();
  if (!unclaimed_.empty()) return ShowNext();
  // Not at once: the opener has yet to start waiting for the close.
  TimerTrigger::Run(
      0,
      [this] {
        // Checked again because OnReopen may have queued a reward since the timer was set.
        if (unclaimed_.empty()) Close();
      },
      WhileOpen());
}

void UiGameReward::OnReopen() {
  // Taken before AcceptParam, which would make the queue non-empty. While a reward is on the
  // screen or a claim is running, the new one only queues up, and the end of a claim shows it.
  const bool idle = unclaimed_.empty() && !claim_.IsRunning();
  AcceptParam();
  if (idle && !unclaimed_.empty()) ShowNext();
}

void UiGameReward::RegisterEvents() {
  Listen(EventKey::E_ADVideoGetReward, &UiGameReward::OnADVideoWatched);
  Listen(EventKey::E_AD_Video_Closed, &UiGameReward::OnADVideoClosed);
}

// Another page can push this one off the screen. The player keeps what was won.
void UiGameReward::OnBeginClose() {
  // The queue is emptied before the first credit, so nothing that a credit sets off finds these
  // rewards still unclaimed. After a normal claim it is empty already.
  for (const GameRewardParam& reward : std::exchange(unclaimed_, {})) PendingRewards::Credit(reward);
}

void UiGameReward::AcceptParam() {
  if (const auto* reward = Param<GameRewardParam>()) {
    unclaimed_.push_back(*reward);
    // Keep works on the queued copy, since pendingId has to be in the object that is later
    // credited.
    PendingRewards::Keep(unclaimed_.back());  // From here on neither a kill nor a quit can lose it.
  } else {
    Log::Error("UiGameReward : Param wrong!");
  }
}

void UiGameReward::ShowNext() {
  const GameRewardParam& reward = unclaimed_.front();
  AudioManager::Instance().PlaySound(reward.openSound);
  title.SetText(reward.title);
  tips.SetText(reward.tips);
  rewardList->Show(*reward.rewards, reward.themeRewards, reward.badgeInfos, !reward.needAddProp);
  scrollView.SetOffset(0);
  SetButtons(reward.canDouble);
}

void UiGameReward::SetButtons(bool canDouble) {
  videoWatched_ = false;
  claimButton.SetActive(!canDouble);
  doubleButton.SetActive(canDouble);
  claimTextButton.SetActive(false);
  // A timer left from the previous reward would otherwise bring up the plain claim on this one.
  plainClaimTimer_.Cancel();
  if (!canDouble) return;
  const int delayMs = ConstantData::Instance().GetConstantDataInt(ConstantID::E_DailyRewardClaimShowTime);
  // Dividing by 1000.0 keeps the fraction: 1500 ms gives 1.5 s, not 1.
  plainClaimTimer_ =
      CommonMethod::DoAfterTime(delayMs / 1000.0, [this] { claimTextButton.SetActive(true); }, WhileOpen());
}

void UiGameReward::OnClickDoubleButton() {
  const DoublingVideo& video = DoublingVideoHook::Instance().video;
  if (!video.play || !video.play()) Toast::Instance().ShowMessage(ConfigData::AD_LOAD_FAILED);
}

void UiGameReward::OnADVideoClosed(AdAddress address) {
  const DoublingVideo& video = DoublingVideoHook::Instance().video;
  // Closing the video early still claims, but only the single amount. Videos that the doubling did
  // not start are ignored.
  if (video.isDoubling && video.isDoubling(address)) Claim(videoWatched_ ? 2 : 1);
}

void UiGameReward::Claim(int multiplier) {
  if (!unclaimed_.empty() && !claim_.IsRunning()) claim_ = Run(ClaimPropsTask(multiplier));
}

Task UiGameReward::ClaimPropsTask(int multiplier) {
  // The doubled counts show without a lock: a tap meanwhile starts no second claim, and a close credits them.
  if (multiplier > 1) {
    GameRewardParam& doubled = unclaimed_.front();
    // The list is shared, so the opener's copy sees the new counts too: with a multiplier of 2, 3
    // becomes 6. Update stores them before the wait, so a kill during it does not fall back to the
    // first counts.
    for (PropLocalData& prop : *doubled.rewards) prop.Count *= multiplier;
    PendingRewards::Update(doubled);
    rewardList->Show(*doubled.rewards, doubled.themeRewards, doubled.badgeInfos, !doubled.needAddProp);
    co_await Wait(kDoublingSeconds);
  }

  const InputLock lock;
  // Moved out and popped before the credit, so that a close during the claim does not credit it
  // again.
  const GameRewardParam reward = std::move(unclaimed_.front());
  unclaimed_.pop_front();
  PlayClaimEffects(reward);
  PendingRewards::Credit(reward);
  co_await Wait(kClaimSeconds);

  if (unclaimed_.empty()) {
    Close();
  } else {
    ShowNext();
  }
}

void UiGameReward::PlayClaimEffects(const GameRewardParam& reward) const {
  // Follows the cell order of RewardList::Show: with two props and one theme, the props use cells
  // 0 and 1 and the theme cell 2. Badges get no effect.
  std::size_t index = 0;
  for (const PropLocalData& prop : *reward.rewards) {
    const UIProp& cell = rewardList->Cell(index++);
    if (prop.Id == ConfigData::GOLD_ID) {
      EffectLoader::LoadEffect(EffectLoader::EffectType::ClaimGold, cell.node());
      PageManager::Instance().FlyGold(cell.PropIconRoot().Position(), prop.Count, reward.propFrom,
                                      /*needAddGoldCount=*/false);
    } else {
      EffectLoader::LoadEffect(EffectLoader::EffectType::ClaimProp, cell.node().Require("EffectRoot"));
    }
  }
  for (const std::size_t end = index + reward.themeRewards.size(); index < end; ++index) {
    EffectLoader::LoadEffect(EffectLoader::EffectType::ClaimTheme, rewardList->Cell(index).node());
  }
}

}  // namespace zg
