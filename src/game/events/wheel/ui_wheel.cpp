/*
 * Runs the wheel event's pages, chip bar and entry button on the state that WheelManager keeps. A
 * tap on a spin button starts SpinTask, which has the manager draw and store the result, turns the
 * wheel to it, shows the reward, and then moves the chip bar and the box track. A box is paid
 * through a callback that stores reward and claim together. spinning_ holds both spin buttons off
 * while a spin runs. An avatar item completed on the way flies to the home page and is worn there.
 */
#include "game/events/wheel/ui_wheel.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/board/game_scene_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_ids.h"
#include "game/events/wheel/ui_progress_rewards.h"
#include "game/events/wheel/ui_progress_rewards_box.h"
#include "game/events/wheel/ui_wheel_begin.h"
#include "game/events/wheel/ui_wheel_buy.h"
#include "game/events/wheel/ui_wheel_chip_progress.h"
#include "game/events/wheel/ui_wheel_entry.h"
#include "game/events/wheel/ui_wheel_prop_item.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/home/ui_level_button.h"
#include "game/home/ui_level_text.h"
#include "game/shop/ad_manager.h"
#include "game/ui/effects/ui_fly_object.h"
#include "game/ui/input_lock.h"
#include "game/ui/messages/toast.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/reward/pending_rewards.h"
#include "game/ui/reward/ui_prop.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/animated_slider.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {
namespace {

constexpr int kTipsText = 109401;
constexpr int kFreeSpins = 70280;
constexpr int kLevelsAhead = 70281;
// Eight slots of 45 degrees fill the circle. GetCurrentIndex and the stopping angle in
// PlaySpinRotateAnimation both build on this, so they agree on where a slot lies.
constexpr float kSlotDegrees = 45;

WheelManager& Wheel() { return WheelManager::Instance(); }

/// Previews the event's avatar item: its icon, or else its frame.
void ShowWheelItem(const Node& frameRoot, const Image& frame, const Node& iconRoot, const Image& icon) {
  const WheelManager& wheel = WheelManager::Instance();
  const bool isIcon = wheel.ChipType() == WheelBuyItemType::HeadIconChip;
  iconRoot.SetActive(isIcon);
  frameRoot.SetActive(!isIcon);
  if (isIcon) {
    // The manager names the item by its chip, while the picture is loaded by the id of the whole
    // item, so the chip id is converted first.
    icon.SetSprite(CommonMethod::LoadHeadIcon(CommonMethod::GetHeadIconIDByChipID(wheel.ChipID())));
  } else {
    frame.SetSprite(CommonMethod::LoadHeadFrame(CommonMethod::GetFrameIDByChipID(wheel.ChipID())));
  }
}

}  // namespace

ZG_REGISTER(UIWheelPropItem)
ZG_REGISTER(UIWheelChipProgress)
ZG_REGISTER(UIWheel)
ZG_REGISTER(UIWheelBegin)
ZG_REGISTER(UIWheelBuy)
ZG_REGISTER(UIWheelEntry)

// A slot

void UIWheelPropItem::SetData(const PropLocalData& prize) {
  mPropData = prize;
  prop->ShowProp(prize);
  // Off by default; the mark shows just on the event's chip once none is missing. For an item
  // already complete when the event began, LoadShowItems has put the replacement into this slot,
  // so the mark tells of one completed since.
  chipCompleteRoot.SetActive(false);
  WheelManager& wheel = Wheel();
  if (prize.Id == wheel.ChipID())
    chipCompleteRoot.SetActive(WheelManager::MissingChips(prize.Id, wheel.ChipType()) <= 0);
}

// Id and count must both agree, since slots may hold the same prop in different amounts. An empty
// prize matches no slot.
bool UIWheelPropItem::IsMatch(const std::optional<WheelPoolItem>& prize) const {
  return prize && prize->propID == mPropData.Id && prize->propCount == mPropData.Count;
}

// The chip progress

int UIWheelChipProgress::CollectedChips() const {
  const WheelManager& wheel = Wheel();
  if (wheel.ChipType() == WheelBuyItemType::HeadIconChip)
    return HeadIconManager::Instance().GetCurrentChipCount(mIntactPropID);
  return HeadFrameManager::Instance().GetCompleteNumByFrameID(QString::number(mIntactPropID));
}

// Takes the present count as the starting point, so that TryAddProgress later animates just what
// has come on top. An item already complete here leaves needAutoWear_ false and is not worn again.
void UIWheelChipProgress::Init() {
  const WheelManager& wheel = Wheel();
  // An event without an avatar item has nothing to collect.
  if (!CommonMethod::IsHeadFrameChip(wheel.ChipID()) && !CommonMethod::IsHeadIconChip(wheel.ChipID())) {
    node().SetActive(false);
    // Marked complete so that TryAddProgress returns at once and SpinTask goes on to the reward
    // track.
    completed_ = true;
    needAutoWear_ = false;
    return;
  }
  node().SetActive(true);
  int current = 0;
  int total = 0;
  const bool icon = wheel.ChipType() == WheelBuyItemType::HeadIconChip;
  headIconRoot.SetActive(icon);
  headFrameRoot.SetActive(!icon);
  if (icon) {
    mIntactPropID = CommonMethod::GetHeadIconIDByChipID(wheel.ChipID());
    const HeadIconInfo* info = HeadIconManager::Instance().GetHeadIconInfo(mIntactPropID);
    current = info ? info->CurrentChipCount() : 0;
    // An unknown icon counts as 0 of 99, which keeps it from passing as complete.
    total = info ? info->needChipCount : 99;
    headIcon.SetSprite(CommonMethod::LoadHeadIcon(mIntactPropID));
  } else {
    mIntactPropID = CommonMethod::GetFrameIDByChipID(wheel.ChipID());
    current = CollectedChips();
    total = HeadFrameManager::Instance().GetTargetNumByFrameID(QString::number(mIntactPropID));
    headFrameIcon.SetSprite(CommonMethod::LoadHeadFrame(mIntactPropID));
  }
  slider->SetProgress(current, total);
  completed_ = current >= total;
  completeRoot.SetActive(completed_);
  needAutoWear_ = false;
}

// SpinTask calls this after the prize and again after a box, since either can bring chips. The
// owned count is compared with where the bar already points, so a call without new chips ends
// before any animation. Completion is read from MissingChips once the bar has filled.
Task UIWheelChipProgress::TryAddProgress() {
  if (completed_) co_return;
  const int count = CollectedChips();
  if (count == slider->CurrentTarget()) co_return;
  Animator(animator).SetTrigger("Play");
  co_await slider->ChangeProgress(count, AudioName::mission_progress);
  if (WheelManager::MissingChips(Wheel().ChipID(), Wheel().ChipType()) <= 0) {
    completed_ = true;
    needAutoWear_ = true;
    completeRoot.SetActive(true);
  }
}

// Sends off a copy of the flying object, because SpinTask goes to the home page right after this
// call. The closure holds the kind and the id by value for the same reason: it runs on arrival and
// must not read this component.
void UIWheelChipProgress::AutoWear(PropFrom propFrom) {
  needAutoWear_ = false;
  const bool icon = Wheel().ChipType() == WheelBuyItemType::HeadIconChip;
  const int id = mIntactPropID;
  auto wear = [icon, id, propFrom] {
    if (icon) {
      HeadIconManager::Instance().WearHeadIcon(id, propFrom);
    } else {
      HeadFrameManager::Instance().WearHeadFrame(id);
    }
    EventDispatcher::TriggerEvent(EventKey::E_HeadFrameFlyFinish);
  };
  // The copy lives under the page root, so that it outlasts this page.
  const Node copy = flyObject ? flyObject.Clone() : Node();
  auto* fly = copy ? copy.GetInChildren<UIFlyObject>() : nullptr;
  node().SetActive(false);
  if (!fly) return wear();
  copy.SetParent(PageManager::Instance().PageRoot(), Node::Keep::Screen);
  copy.SetActive(true);
  fly->SetSprite(icon ? headIcon.GetSprite() : headFrameIcon.GetSprite());
  zg::StartTask(fly, FlyToAvatar(copy, fly, scaleUpTime, scaleDownTime, std::move(wear)));
}

Task UIWheelChipProgress::FlyToAvatar(Node copy, UIFlyObject* fly, float upSeconds, float downSeconds,
                                      std::function<void()> wear) {
  // Shared by this task and the arrival callback. The callback frees the input before it wears the
  // item; if the flight is dropped earlier, the lock goes with its last holder.
  auto lock = std::make_shared<std::optional<InputLock>>(std::in_place);
  // The page that shows the avatar opens in the same frame as this starts.
  co_await NextFrame();
  const PageBase* home = PageManager::Instance().GetActivePage(UiName::UI_HOME_PAGE_S);
  const Node avatar = home ? home->node().Find("Panel/Bottom/Root/Info") : Node();
  fly->DoFly(avatar, [lock, wear = std::move(wear)] {
    lock->reset();
    wear();
  });
  // The scaling runs beside the flight, as DoFly takes a callback and is not awaited.
  co_await Tween::Scale(copy, 2, upSeconds);
  co_await Tween::Scale(copy, 1, downSeconds);
}

// The wheel page

int UIWheel::GetCurrentIndex(float angle) {
  // std::fmod keeps the sign, so a wheel turned backwards gives negative angles: -100 becomes 260,
  // which is slot 5.
  if (angle < 0) angle += 360;
  return static_cast<int>(angle) / static_cast<int>(kSlotDegrees);
}

// Ten chips with three missing become seven free spins and three chips. With none missing they
// become ten free spins, and with ten or more missing they stay as they are. Other props pass
// through unchanged.
std::vector<PropLocalData> UIWheel::BoxRewards(const std::vector<PropLocalData>& rewards) {
  std::vector<PropLocalData> list;
  for (const PropLocalData& reward : rewards) {
    const bool frameChip = CommonMethod::IsHeadFrameChip(reward.Id);
    const bool iconChip = CommonMethod::IsHeadIconChip(reward.Id);
    if (!frameChip && !iconChip) {
      list.push_back(reward);
      continue;
    }
    // Clamped at zero, or chips owned beyond the need would add to the free spins below.
    const int missing = std::max(0, WheelManager::MissingChips(reward.Id, iconChip ? WheelBuyItemType::HeadIconChip
                                                                                   : WheelBuyItemType::HeadFrameChip));
    if (missing < reward.Count) {
      list.emplace_back(kFreeSpinId, reward.Count - missing);
      if (missing > 0) list.emplace_back(reward.Id, missing);
    } else {
      list.push_back(reward);
    }
  }
  return list;
}

void UIWheel::OnAwake() {
  OnClick(freeButton, &UIWheel::OnclickFreeButton);
  OnClick(coinButton, &UIWheel::OnclickCoinButton);
  // The frames of past wheels are sold in the frame shop.
  if (frameShopButton) OnClick(frameShopButton, [] { PageManager::Instance().OpenUI(UiName::UI_HEAD_FRAME_SHOP); });
}

void UIWheel::OnBeginOpen(bool isBack) {
  BQAnalyReport::PutPageshow(1, "Wheel");
  // On a return just the button text is renewed. Running chipProgress->Init again would take new
  // chips into the bar at once and clear needAutoWear_, and TryAddProgress would find nothing left
  // to animate.
  if (isBack) {
    SetFreeButtonText();
    return;
  }
  WheelManager& manager = Wheel();
  tipsText.SetText(LocalLanguage::Item(kTipsText, manager.LevelCountToFree(), manager.WheelPrice()));
  for (std::size_t i = 0; i < wheelItems.size() && i < manager.ShowItems.size(); ++i)
    wheelItems[i]->SetData(manager.ShowItems[i]);
  remainTimeCountdown->Show(manager.FinishTime(), [] { Wheel().RefreshWheelData(); });
  chipProgress->Init();
  rewardsProgress->SetProgress(manager.RewardBoxesCurrentProgress, manager.RewardBoxMaxCondition, manager.RewardBoxes);
  rewardsProgress->SetBoxClaimCallback([this](UIProgressRewardsBox& box) { OnClaimRewardBox(box); });
  SetFreeButtonText();
  coinCostText.SetText(QString::number(manager.WheelPrice()));
  spinEffect.SetActive(false);
}

void UIWheel::OnOpened(bool isBack) {
  // Catches up on a box that came due but was not claimed on an earlier visit. After a return this
  // is left to SpinTask, which makes its own attempt and waits for the reward page.
  if (!isBack) rewardsProgress->TryClaimRewardBox();
}

void UIWheel::SetFreeButtonText() {
  const WheelManager& manager = Wheel();
  // Without a free spin the button plays, and names what it plays: the next level or the endless mode.
  if (manager.FreeCount() > 0) {
    freeButtonText.SetText(LocalLanguage::Item(kFreeSpins, manager.FreeCount()));
  } else if (const UILevelText* label = levelButton ? levelButton->LevelText() : nullptr) {
    label->SetLatestLevelText();
  }
  levelAheadText.SetText(
      LocalLanguage::Item(kLevelsAhead, manager.CurrentPassedLevelCount, manager.LevelCountToFree()));
}

void UIWheel::OnclickFreeButton() {
  if (spinning_) return;
  // Without a free spin the same button starts the current level, matching the text that
  // SetFreeButtonText gives it.
  if (Wheel().FreeCount() <= 0) {
    UILevelButton::PlayCurrentLevel(true, false, false);
    return;
  }
  zg::StartTask(&PageManager::Instance(), SpinTask(true, false));
}

void UIWheel::OnclickCoinButton() {
  // The stage is checked before the debit: outside the open stage Spin returns nothing, and the
  // coins would already be gone.
  if (spinning_ || !Wheel().IsOpenStage()) return;
  if (!DataManager::Player().DebitBalance(Wheel().WheelPrice())) return;
  zg::StartTask(&PageManager::Instance(), SpinTask(false, false));
}

void UIWheel::OnClaimRewardBox(UIProgressRewardsBox& box) {
  if (!box.Param()) return;
  // Converted once, so that the reward kept in the transaction and the one shown on the page are
  // the same.
  GameRewardParam reward(BoxRewards(box.Param()->rewards), PropFrom::WheelGift);
  DataManager::Instance().LocalSQLite3Operate().Transaction([&] {  // kept and marked claimed at once
    PendingRewards::Keep(reward);
    Wheel().ClaimBox(box.Index());
    return true;
  });
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
}

UIWheelPropItem* UIWheel::GetUIWheelItem(const std::optional<WheelPoolItem>& prize) {
  for (const Ref<UIWheelPropItem>& item : wheelItems) {
    if (item->IsMatch(prize)) return item.get();
  }
  Log::Error("No match wheelItem!");
  return nullptr;
}

// Runs one spin from the draw to the last animation; the wheel turns to a result that is already
// stored. A respin is a nested call that takes over the rest, so the reward, the track step and
// the box claim are gone through once per spin.
Task UIWheel::SpinTask(bool isFree, bool isRespin) {
  const PropFrom from = isFree ? PropFrom::WheelFree : PropFrom::WheelCoin;
  std::optional<WheelPoolItem> prize;
  std::optional<GameRewardParam> reward;
  UIWheelPropItem* slot = nullptr;
  bool respin = false;
  // The draw and its prize are stored in one transaction, before the wheel turns to it: a kill neither loses the
  // prize nor gives the spin back.
  DataManager::Instance().LocalSQLite3Operate().Transaction([&] {
    prize = Wheel().Spin(isFree, isRespin);
    if (!prize) return true;
    slot = GetUIWheelItem(prize);
    const bool chip = CommonMethod::IsHeadFrameChip(prize->propID) || CommonMethod::IsHeadIconChip(prize->propID);
    // A chip of an item that is complete already cannot be paid, and the wheel turns again.
    respin = slot && chip &&
             WheelManager::MissingChips(prize->propID, CommonMethod::IsHeadIconChip(prize->propID)
                                                           ? WheelBuyItemType::HeadIconChip
                                                           : WheelBuyItemType::HeadFrameChip) <= 0;
    reward = CommonMethod::RewardOf(prize->propID, prize->propCount, from);
    if (!respin) PendingRewards::Keep(*reward);
    return true;
  });
  // Nothing was drawn, as when the event has ended meanwhile. Leaving before spinning_ is set
  // keeps the buttons usable.
  if (!prize) co_return;
  spinning_ = true;
  // The free spin is already off the count, so the text follows at once. A respin takes none.
  if (isFree && !isRespin) SetFreeButtonText();
  if (slot) {
    co_await PlaySpinRotateAnimation(slot->Index());
    if (respin) {
      // Cleared before the nested call, which sets it again once it has a prize. If that draw
      // yields nothing, its early return leaves the buttons free.
      spinning_ = false;
      co_await SpinTask(isFree, true);
      co_return;
    }
  }
  // A prize that no slot shows is paid all the same: the draw has been counted.
  CommonMethod::ShowReward(std::move(*reward));
  co_await CommonMethod::WaitForRewardPageClose();
  {
    const InputLock lock;
    co_await chipProgress->TryAddProgress();
  }
  if (chipProgress->NeedAutoWear()) {
    // The spin ends here without moving the track. Spin has stored that step, and the next opening
    // sets the bar from it and tries to claim a box that is due.
    chipProgress->AutoWear(from);
    spinning_ = false;
    PageManager::Instance().BackToHomeUI();
    co_return;
  }
  {
    const InputLock lock;
    co_await rewardsProgress->AddProgress(1);
  }
  if (rewardsProgress->TryClaimRewardBox()) {
    // The box opens for a moment before its reward page comes.
    co_await WaitUntil([] { return PageManager::Instance().GetActivePage(UiName::UI_GAME_REWARD_S) != nullptr; });
    co_await CommonMethod::WaitForRewardPageClose();
  }
  {
    const InputLock lock;
    // The box may have held chips, so the bar is brought up to date again, and the item may be
    // complete only now.
    co_await chipProgress->TryAddProgress();
  }
  spinning_ = false;
  if (chipProgress->NeedAutoWear()) {
    chipProgress->AutoWear(from);
    PageManager::Instance().BackToHomeUI();
  }
}

Task UIWheel::PlaySpinRotateAnimation(int slotIndex) {
  const int i = slotIndex;
  // Slot 2 covers 90 to 135 degrees. With 5 degrees kept free at either edge the target falls
  // between 95 and 130, and taking off 360 gives -265 to -230. The tween ends ten turns below
  // that, between -3865 and -3830, which shows the same slot.
  float target = Random::Range(kSlotDegrees * static_cast<float>(i) + 5, kSlotDegrees * static_cast<float>(i + 1) - 5);
  if (target > 0) target -= 360;
  spinEffect.SetActive(true);
  const float from = wheel.Rotation();
  const Node turning = wheel;
  static constexpr std::array kEases = {Ease::OutCubic, Ease::OutQuart, Ease::OutQuint};
  Tween::Value(this, from, target - 360.0f * SPIN_CIRCLE_COUNT, static_cast<float>(SPIN_TIME), [turning](float angle) {
    turning.SetRotation(angle);
  }).SetEase(Random::Pick(kEases));
  zg::StartTask(&PageManager::Instance(), PlaySpinRotateSound());
  {
    const InputLock lock;
    freeButtonHighlight.SetActive(false);
    coinButtonHighlight.SetActive(false);
    co_await Wait(SPIN_TIME + SPIN_FINISH_SOUND_TIME);
    freeButtonHighlight.SetActive(true);
    coinButtonHighlight.SetActive(true);
  }
  // The same direction as the tween's end but without the ten turns, so the angle does not grow
  // from spin to spin.
  wheel.SetRotation(target);
  spinEffect.SetActive(false);
}

Task UIWheel::PlaySpinRotateSound() {
  // A local handle, so that the loop uses no member of the page after it has been suspended.
  const Node turning = wheel;
  int index = GetCurrentIndex(std::fmod(turning.Rotation(), 360.0f));
  double lastTick = -SPIN_SOUND_INTERVAL_TIME;
  double remaining = SPIN_TIME;
  while (remaining > 0) {
    co_await NextFrame();
    const int now = GetCurrentIndex(std::fmod(turning.Rotation(), 360.0f));
    if (now != index) {
      // Moved on even when the sound is held back. Ten turns in 5 seconds pass about 16 slots a
      // second, far more than one tick per 0.14 seconds allows, and the skipped ones are not made
      // up later.
      index = now;
      if (Time::Real() - lastTick >= SPIN_SOUND_INTERVAL_TIME) {
        AudioManager::Instance().PlaySound(AudioName::wheel_spin);
        lastTick = Time::Real();
      }
    }
    remaining -= Time::Delta();
  }
  AudioManager::Instance().PlaySound(AudioName::wheel_spin_finish);
  co_await Wait(SPIN_FINISH_SOUND_TIME);
}

// The begin page

void UIWheelBegin::OnAwake() {
  OnClick(playButton, [this] {
    Close();
    PageManager::Instance().OpenUI(UiName::UI_WHEEL);
  });
}

void UIWheelBegin::OnBeginOpen(bool /*isBack*/) {
  WheelManager& wheel = Wheel();
  // Recorded as soon as the page opens, so AutoShowBeginPage turns false for this event however
  // the page is left.
  wheel.BeginPageShown();
  tipsText.SetText(LocalLanguage::Item(kTipsText, wheel.LevelCountToFree(), wheel.WheelPrice()));
  remainTimeCountdown->Show(wheel.FinishTime(), [this] { Close(); });
  ShowWheelItem(headFrameRoot, headFrameIcon, headIconRoot, headIcon);
}

// The buy page

void UIWheelBuy::OnAwake() {
  OnClick(buyButton, &UIWheelBuy::OnBuy);
  OnClick(cancelButton, &UIWheelBuy::Dismiss);
  OnClick(crossButton, &UIWheelBuy::Dismiss);
}

// The cross counts as Cancel: the offer is recorded before the page closes, or the home page, uncovered, would offer
// it again at once.
void UIWheelBuy::Dismiss() {
  Wheel().BuyPageShowFinish(false);
  Close();
}

void UIWheelBuy::OnBeginOpen(bool /*isBack*/) {
  WheelManager& wheel = Wheel();
  bought_ = false;
  mBuyChipID = wheel.ChipID();
  // Count and cost are fixed for this opening: 3 missing chips at a price of 50 make 150, and
  // OnBuy charges just what the labels show. An item already complete gives 0 and a disabled
  // button.
  mBuyCount = std::max(0, WheelManager::MissingChips(mBuyChipID, wheel.ChipType()));
  mCost = mBuyCount * wheel.ChipPrice();
  priceText.SetText(QString::number(mCost));
  countText.SetText(Format("×{0}", mBuyCount));
  ShowWheelItem(headFrameRoot, headFrameIcon, headIconRoot, headIcon);
  buyButton.SetInteractable(mBuyCount > 0);
}

void UIWheelBuy::OnBuy() {
  // The missing chips are sold once: a second tap, or one after the item is complete, buys nothing.
  if (bought_ || mBuyCount <= 0 || !Wheel().IsBuyHeadFrameChipStage()) return;
  if (!DataManager::Player().DebitBalance(mCost)) return;
  bought_ = true;
  buyButton.SetInteractable(false);
  BQAnalyReport::PutCoinConsumeNew("WheelEndBuy", mCost);
  CommonMethod::ShowReward(mBuyChipID, mBuyCount, PropFrom::WheelEndBuy);
  // This closes the buy stage, so the stage check above also stops a purchase after bought_ has
  // been reset by a new opening.
  Wheel().BuyPageShowFinish(true);
  // One purchase ends the offer: left open, its cancel button would report the offer as declined.
  Run(CloseAfterReward());
}

Task UIWheelBuy::CloseAfterReward() {
  co_await CommonMethod::WaitForRewardPageClose();
  Close();
}

// The entry

void UIWheelEntry::OnCreate() {
  button.OnClick(this, [this] { OnclickWheelButton(); });
}

void UIWheelEntry::Refresh(std::function<void()> onCountDownFinish) {
  WheelManager& wheel = Wheel();
  // Refreshed first, because the stage may have changed since the entry was last shown and the
  // branches below depend on it.
  wheel.RefreshWheelData();
  if (wheel.IsOpenStage()) {
    node().SetActive(true);
    remainTimeCountDown->node().SetActive(true);
    remainTimeCountDown->Show(wheel.FinishTime(), std::move(onCountDownFinish));
    redPoint.SetActive(wheel.FreeCount() > 0);
    freeCount.SetText(QString::number(std::min(99, wheel.FreeCount())));
    // Three passed levels fill the image to 0.6. At 4 the radio icon comes on, and a tap then
    // offers a video for the next level step instead of opening the wheel.
    levelStepImage.SetFillAmount(static_cast<float>(wheel.CurrentPassedLevelCount) / 5.0f);
    radioIcon.SetActive(wheel.CurrentPassedLevelCount == 4);
  } else if (wheel.IsBuyHeadFrameChipStage()) {
    node().SetActive(true);
    remainTimeCountDown->node().SetActive(false);
    redPoint.SetActive(false);
  } else {
    node().SetActive(false);
  }
}

void UIWheelEntry::OnclickWheelButton() {
  WheelManager& wheel = Wheel();
  if (wheel.IsOpenStage()) {
    if (wheel.CurrentPassedLevelCount == 4) {
      DoAdRadio();
    } else {
      PageManager::Instance().OpenUI(UiName::UI_WHEEL);
    }
  } else if (wheel.IsBuyHeadFrameChipStage()) {
    PageManager::Instance().OpenUI(UiName::UI_WHEEL_BUY);
  }
}

void UIWheelEntry::DoAdRadio() {
  // One video counts one level step: the listener ends with the first reward it hears, and only the wheel's own
  // placement counts.
  videoListener_ = EventDispatcher::Subscribe(EventKey::E_ADVideoGetReward, [this](AdAddress address) {
    videoListener_.Reset();
    if (address != AdAddress::LevelPass) return;
    Wheel().AdToAddRemainLevelFreeCount();
    PageManager::Instance().OpenUI(UiName::UI_WHEEL);
  });
  ADManager& ads = ADManager::Instance();
  if (ads.IsRewardedVideoReady()) {
    ads.adAddress = AdAddress::LevelPass;
    ads.ShowRewardVideo();
  } else {
    Toast::Instance().ShowMessage(ConfigData::AD_LOAD_FAILED, 2.5F);
    // No video was started, so the listener is dropped, or it would still be waiting when some
    // later video gives its reward.
    videoListener_.Reset();
  }
}

}  // namespace zg
