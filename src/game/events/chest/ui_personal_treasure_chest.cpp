/*
 * Draws the treasure chest from the state its manager holds and plays the gain of a finished level
 * on it. Refresh picks the stage, the chest type, the bar, the prize and the countdown;
 * currentChestType is set first, because the prize and animator steps read it. After a level the
 * manager's slider fields stand in for the stored progress, and AddMissionAmount walks on from
 * them, one stage at a time. The description page embeds the same widget and refreshes it whenever
 * the page opens.
 */
#include "game/events/chest/ui_personal_treasure_chest.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/home/ui_level_button.h"
#include "game/home/ui_level_text.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/pages/input_lock_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/reward/reward_list.h"
#include "game/ui/ui_name.h"
#include "game/ui/ui_texts.h"
#include "game/ui/widgets/animated_slider.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {
namespace {

// The count of this prop is in minutes, so ShowPrize prints it through TimeText and not as a plain
// number.
constexpr int kTimedProp = ConfigData::TIME_LIMIT_HINT_ID1;
constexpr int kHours = UiText::kHours;
constexpr int kMinutes = UiText::kMinutes;

PersonalTreasureChestManager& Manager() { return PersonalTreasureChestManager::Instance(); }

void QueueDescription() { PageManager::Instance().AddOpenTask(UiName::UI_PERSONAL_TREASURE_CHEST_DESCRIPTION); }

}  // namespace

ZG_REGISTER(UIPersonalTreasureChest)
ZG_REGISTER(UIPersonalTreasureChestDescription)

ChestType UIPersonalTreasureChest::TypeOf(const QString& icon) {
  if (icon == "-1") return ChestType::Single;
  return icon.contains("Chest") ? ChestType::Chest : ChestType::Gift;
}

// A part that is zero is left out: 90 gives 1 hour and 30 minutes, 120 only the hours, 45 only the
// minutes, and 0 an empty text.
QString UIPersonalTreasureChest::TimeText(int minutes) {
  QString text;
  if (minutes >= 60) text = LocalLanguage::Item(kHours, minutes / 60);
  if (minutes % 60 > 0)
    text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + LocalLanguage::Item(kMinutes, minutes % 60);
  return text;
}

void UIPersonalTreasureChest::OnCreate() {
  rewardTips.SetActive(false);
  // The label stays active at alpha 0, because ShowGain only fades it and does not activate it.
  addAmount.SetAlpha(0);
}

// Runs on each Refresh of an open chest, but binds once until OnDisable clears isInit. Old
// listeners are removed before binding again; a doubled listener would toggle the rewards twice on
// one tap and leave them as they were.
void UIPersonalTreasureChest::BindButtons() {
  if (isInit) return;
  isInit = true;
  if (showDescriptonBtn) {
    showDescriptonBtn.ClearClickListeners();
    showDescriptonBtn.OnClick(this, QueueDescription);
    showDescriptonBtn.SetInteractable(!inDescription);
  }
  for (const Button& button : {giftBtn, chestBox}) {
    button.ClearClickListeners();
    button.OnClick(this, [this] { ToggleRewards(); });
  }
  closeButton.ClearClickListeners();
  closeButton.OnClick(this, [this] {
    // The flag has to follow the tips, or the next tap on the prize would only hide tips that are
    // hidden already.
    isShowRewards = false;
    rewardTips.SetActive(false);
  });
}

void UIPersonalTreasureChest::ToggleRewards() {
  if (Manager().HasCompleted()) return;
  isShowRewards = !isShowRewards;
  rewardTips.SetActive(isShowRewards);
  if (isShowRewards) rewardTips.RebuildLayout();
  AudioManager::Instance().PlaySound(AudioName::bubble_click);
}

// Follows currentChestType, so set that first. Single also yields the gift button, which ShowPrize
// hides for that type.
Node UIPersonalTreasureChest::PrizeNode() const {
  return currentChestType == ChestType::Chest ? Node(chestBox) : Node(giftBtn);
}

bool UIPersonalTreasureChest::Refresh(bool needRefreshConfig, bool isFromGameSucceed) {
  PersonalTreasureChestManager& manager = Manager();
  // Without needRefreshConfig the manager's state is not refreshed and the result is false.
  const bool started = needRefreshConfig && manager.RefreshState();
  if (manager.CurrentChestState() == PersonalTreasureChestState::Close) {
    node().SetActive(false);
    return started;
  }
  BindButtons();
  // A chest that has just started and wants its window stays hidden here, and the description page
  // is queued at the end under the same condition. A later Refresh with nothing newly started
  // shows it.
  node().SetActive(!(started && manager.IsNeedWindow()));
  const int progressId = isFromGameSucceed ? manager.sliderProgress : -1;
  currentChestType = TypeOf(manager.GetCurrentChestBodyName(progressId));

  // The bar: the stage stored, or from the level-complete panel the state before the level's gain.
  if (!isFromGameSucceed || needRefreshConfig) {
    const int total = manager.GetCurrentProgressTotalMissionAmount();
    if (manager.HasCompleted()) {
      progress->SetProgress(0, 0);
    } else {
      // A stored length beyond the total is capped, so 7 with a total of 5 sets 5 of 5.
      progress->SetProgress(std::min(total, PersonalTreasureChestManager::CurrentProgressLength()), total);
    }
  } else if (manager.SliderCompleted()) {
    progress->SetProgress(0, 0);
  } else {
    // The total is asked for sliderProgress, since the manager's own stage may already have moved
    // on with the gain.
    progress->SetProgress(manager.sliderProgressLength,
                          manager.GetCurrentProgressTotalMissionAmount(manager.sliderProgress));
  }
  // AddMissionAmount leaves "Open" set when the last stage completes, so the prize is put back to
  // idle before it is shown again.
  Animator(PrizeNode()).SetBool("Open", false);
  Animator(PrizeNode()).SetBool("Idle", true);
  addAmount.SetAlpha(0);

  ShowPrize(progressId);

  const bool timed = manager.CurrentOpenType() == PersonalTreasureChestOpenType::TimeAndLevel;
  timeParentGo.SetActive(timed && !inDescription);
  if (timed && !inDescription) {
    // When time runs out the widget hides itself. Inside the description page this countdown is
    // not started; the page runs its own and closes.
    remainTimeCountDown->Show(manager.FinishTime(), [this] {
      Manager().PutFinishBQOnce();
      node().SetActive(false);
    });
  }
  symbolIcon.Find("Icon").Set("emoji", Symbol());
  if (started && manager.IsNeedWindow()) QueueDescription();
  return started;
}

// Having no current row counts the same as a mission parameter of "-1".
QString UIPersonalTreasureChest::Symbol() const {
  const PersonalTreasureChestConfig* row = Manager().CurrentConfig();
  return !row || row->missionPara == "-1" ? symbolDefault : symbolSEA;
}

// Shows one of the three prize nodes and hides the others, by currentChestType, which the caller
// must have set for the same stage. The tips close and their flag is reset, so the next tap opens
// them with the new rewards.
void UIPersonalTreasureChest::ShowPrize(int progressId) {
  PersonalTreasureChestManager& manager = Manager();
  const MissionAmountToRewardsData* stage = manager.GetCurrentMissionAmountAndPropRewards(progressId);
  rewardTips.SetActive(false);
  isShowRewards = false;
  if (currentChestType == ChestType::Single) {
    singleReward.SetActive(true);
    giftBtn.SetActive(false);
    chestBox.SetActive(false);
    if (stage && !stage->rewardIdToCounts.empty()) {
      // A single prize shows only the last reward of the stage. Without a stage or rewards the
      // earlier icon and text stay.
      const auto [id, count] = stage->rewardIdToCounts.back();
      singleReward.Set("itemId", id);
      singleRewardNum.SetText(id == kTimedProp ? TimeText(count) : ToText(count));
    }
    return;
  }
  singleReward.SetActive(false);
  giftBtn.SetActive(currentChestType == ChestType::Gift);
  chestBox.SetActive(currentChestType == ChestType::Chest);
  // Stages count from 1: with 5 stages, 1 to 5 pass, while -1 and 6 do not. A stage replayed after
  // a level therefore keeps its rewards and its button even when the manager has completed them
  // all.
  const bool stageExists = progressId >= 1 && progressId <= std::ssize(manager.GetTotalMissonAmountTorewardsData());
  if (stageExists || !manager.HasCompleted()) {
    FillRewards(progressId);
    PrizeNode().Set("interactable", true);
    Animator(PrizeNode()).SetBool("Finish", false);
  } else {
    Animator(PrizeNode()).SetBool("Finish", true);
    PrizeNode().Set("interactable", false);
  }
}

void UIPersonalTreasureChest::FillRewards(int progressId) {
  std::vector<PropLocalData> props;
  for (const auto& [id, count] : Manager().GetCurrentProgressRewards(progressId)) props.emplace_back(id, count);
  rewardRoot->Show(props);
}

Task UIPersonalTreasureChest::FlyPersonalTreasureChestSymbol(Vec2 bornPos, int num) {
  const int n = FlightCount(num);
  const QString art = Symbol();
  for (int i = 0; i < n; ++i) {
    const Node symbol = personalChestFlyPrefab.Clone(node());
    symbol.Set("emoji", art);
    symbol.SetPosition(bornPos);
    symbol.SetLocalPosition(symbol.LocalPosition() - Vec2{0, 150});
    symbol.SetScale(2);
    symbol.SetActive(true);
    const bool last = i == n - 1;
    const float delay = 0.5f + 0.1f * static_cast<float>(i);
    // Only the last symbol to land starts the gain label, so it appears once per flight.
    Tween::Move(symbol, symbolIcon.Position(), 0.5f).SetDelay(delay).OnComplete([this, symbol, last] {
      symbol.Destroy();
      if (last) StartTask(ShowGain());
    });
    // Slightly shorter than the move, so the scaling ends before the landing destroys the symbol.
    Tween::Scale(symbol, 1, 0.49f).SetDelay(delay);
  }
  co_await Wait(0.5 + 0.1 * n);
}

Task UIPersonalTreasureChest::ShowGain() {
  addAmount.SetText(Format("+{0}", Manager().sliderAmount));
  Tween::Fade(addAmount, 1, 0.3f);
  // Covers the 0.3 s fade in and leaves the label fully visible for about a second.
  co_await Wait(1.3);
  Tween::Fade(addAmount, 0, 0.3f);
}

// `remaining` is measured from the start of the current stage and not from where the bar stands.
// With stages of 5 and 10 and a remainder of 12, the first fills to 5 and shows its reward, 7 are
// left, and the second fills to 7 and ends the task.
Task UIPersonalTreasureChest::AddMissionAmount() {
  PersonalTreasureChestManager& manager = Manager();
  // Held by value, so `data` stays valid across the waits below.
  const std::vector<MissionAmountToRewardsData> totalData = manager.GetTotalMissonAmountTorewardsData();
  const int totalCount = static_cast<int>(totalData.size());
  int stage = manager.sliderProgress;
  int remaining = manager.sliderRemainProgressLength;
  while (totalCount > 0 && stage >= 1 && stage <= totalCount) {
    const MissionAmountToRewardsData& data = totalData[stage - 1];
    // An exact match completes the stage; the next one then starts with 0 remaining.
    if (remaining < data.missionAmount) {
      co_await progress->ChangeProgress(remaining, AudioName::progress_appear);
      co_return;
    }
    std::vector<PropLocalData> props;
    bool coins = false;
    for (const auto& [id, count] : data.rewardIdToCounts) {
      props.emplace_back(id, count);
      coins = coins || id == ConfigData::GOLD_ID;
    }
    remaining -= data.missionAmount;

    // The opening of the stage, and its reward page; the manager has paid it already.
    co_await progress->ChangeProgress(data.missionAmount, AudioName::progress_appear);
    Animator(PrizeNode()).SetBool("Open", true);
    AudioManager::Instance().PlaySound(AudioName::sfx_dailyreward_gift);
    GameRewardParam reward(props, PropFrom::SoloReward);
    reward.needAddProp = false;
    {
      // After a level the panel's caller holds the input: the player must be able to claim.
      const InputLockManager* locks = InputLockManager::Existing();
      // Lives until the end of this block, so the input stays unlocked until the reward page has
      // closed.
      std::optional<InputUnlock> unlock;
      if (locks && locks->IsLocked()) unlock.emplace();
      PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
      isShowingChestReward = true;
      co_await PageManager::WaitForClose(UiName::UI_GAME_REWARD_S);
      isShowingChestReward = false;
    }
    if (coins) EventDispatcher::TriggerEvent(EventKey::E_RefreshGoldCount);
    DataManager::Player().RefreshPropCount();

    ++stage;
    if (stage > totalCount) {
      // A timed chest is not closed here, even with its last stage done.
      if (manager.CurrentOpenType() == PersonalTreasureChestOpenType::Level) manager.ClosePersonalChest();
      co_return;
    }
    // The type comes first, because ShowPrize and PrizeNode read it; only then does clearing
    // "Open" reach the new stage's node.
    currentChestType = TypeOf(totalData[stage - 1].chestIcon);
    ShowPrize(stage);
    Animator(PrizeNode()).SetBool("Open", false);
    progress->SetProgress(0, totalData[stage - 1].missionAmount);
    co_await Wait(0.1);
  }
}

// Description page

void UIPersonalTreasureChestDescription::OnAwake() {
  OnClick(startBtb, [this] {
    Close();
    UILevelButton::PlayCurrentLevel(true, false, false);
  });
}

void UIPersonalTreasureChestDescription::OnBeginOpen(bool /*isBack*/) {
  PersonalTreasureChestManager& manager = Manager();
  descriptionText.SetText(manager.GetCurrentChestDescription());
  const bool timed = manager.CurrentOpenType() == PersonalTreasureChestOpenType::TimeAndLevel;
  timeGo.SetActive(timed);
  // The page closes itself when the chest's time runs out while it is open.
  if (timed) remainTimeCountDown->Show(manager.FinishTime(), [this] { Close(); });
  chest->Refresh(true, false);
}

}  // namespace zg
