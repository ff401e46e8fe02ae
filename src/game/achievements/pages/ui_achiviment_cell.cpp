/*
 * Draws one mission's row and plays its progress, claims and reward pages as a chain of awaited
 * coroutines. `Refresh` leads to `UpdateProgress`, which fills the bars and, with automatic
 * claiming, awaits `DoReward` for each reached stage; that credits the reward and goes on to the
 * page's callback and the reward pages. The mission is looked up by id again after waits, because
 * it may have ended or been replaced meanwhile. Missions with stages use up to three bars, endless
 * ones only the first.
 */
#include "game/achievements/pages/ui_achiviment_cell.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/model/achiviment_tasks.h"
#include "game/achievements/model/medal_records.h"
#include "game/achievements/page_params.h"
#include "game/achievements/pages/ui_achiviment.h"
#include "game/achievements/ui_medal.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/game_tools.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/prop_from.h"
#include "game/data/player/prop_ids.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/animated_slider.h"

namespace zg {
namespace {

constexpr int kStageRows = 3;
constexpr int kBadgePointsItem = kBadgePointsId;
constexpr Vec2 kWideBar{820, 62};
constexpr double kGiftSeconds = 0.8;
constexpr double kExplodeSeconds = 0.5;
constexpr double kChestSeconds = 0.8;

int BadgePoints(int medalId) { return AchivimentManager::MedalPoints(medalId); }

}  // namespace

// Only the id of the task is kept, 0 when there is none. `Init` comes last because it needs the
// members set above, and it sets `isNew_` again from the manager's list.
UIAchivimentCell::UIAchivimentCell(bool isAutoReward, Node ui, const AchivimentTaskBase* task, RewardCallback onReward,
                                   ExpiredCallback onExpired, bool isNew)
    : ui_(std::move(ui)),
      id_(task ? task->Id() : 0),
      isAutoReward_(isAutoReward),
      isNew_(isNew),
      onReward_(std::move(onReward)),
      onExpired_(std::move(onExpired)) {
  Init();
}

AchivimentTaskBase* UIAchivimentCell::GetTask() const { return AchivimentManager::Instance().GetAchivimentTask(id_); }

Node UIAchivimentCell::StageRow(int stage) const { return ui_.Find(QString("StageGroup/Stage%1").arg(stage)); }

AnimatedSlider* UIAchivimentCell::Bar(int stage) const { return StageRow(stage).Find("Slider").Get<AnimatedSlider>(); }

// A mission with five stages shows three rows, one with two shows two, an endless one always one,
// and a row without its mission none.
int UIAchivimentCell::ShownStages() const {
  const AchivimentTaskBase* task = GetTask();
  if (!task) return 0;
  return task->IsEndless() ? 1 : std::min(task->TotalStage(), kStageRows);
}

void UIAchivimentCell::Init() {
  medalIcon_ = ui_.Find("MedalRoot/Medal/HD_Badge_Icon");
  InitStage();
  ShowMedal();
  SetText();
  SetNewFlag();
  // May call `onExpired_` at once, before the constructor has returned.
  OnTimer();
}

void UIAchivimentCell::InitStage() {
  const AchivimentTaskBase* task = GetTask();
  const int shown = ShownStages();
  for (int i = 0; i < kStageRows; ++i) {
    const Node row = StageRow(i);
    row.SetActive(i < shown);
    if (i >= shown || !task) continue;
    const Button gift(row.Find("Gifts"));
    if (AnimatedSlider* bar = Bar(i)) {
      // Only the first progress entry is drawn, even if the stage has several.
      const auto& progress = task->GetProgressInStage(i);
      if (!progress.empty()) bar->SetProgress(progress.front().Cur, progress.front().Total);
    }
    // Without this, calling the method again would stack a second handler on the same gift.
    gift.ClearClickListeners();
    gift.OnClick(ui_, [this, i, gift] { ShowGiftTips(i, gift); });
    gift.SetActive(!task->IsEndless());
    if (task->IsRewardedInStage(i)) Animator(gift).SetTrigger("Gift1");
    // With a single bar there are no stages to tell apart, so the icon gives way to a wider bar.
    if (task->IsEndless() || task->TotalStage() == 1) {
      row.Find("Icon").SetActive(false);
      row.Find("Slider").SetSize(kWideBar);
    }
    // Stages not reached yet are dimmed; `UpdateProgress` resets the colour when it gets to them.
    if (i > task->CurStage()) row.Find("Icon/Ellipse").SetColor(Color{0, 0, 0, 100.0F / 255});
  }
}

void UIAchivimentCell::ShowMedal() {
  const AchivimentTaskBase* task = GetTask();
  if (!task) return;
  AchivimentManager& missions = AchivimentManager::Instance();
  Node placed;
  // A chest takes precedence over a medal. At most one of `chest_` and `medal_` is set, and
  // `ShowReward` relies on `chest_` to know whether there is a chest to open.
  if (task->GetChestRewardId() > 0) {
    if (DataManager::Instance().GetChestConfig(task->GetChestRewardId())) {
      placed = missions.AchivimentIconInstance(id_, medalIcon_, -1);
      chest_ = placed;
    }
  } else if (task->GetMedalRewardId() > 0) {
    if (const ItemConfig* item = DataManager::Instance().GetItemConfig(task->GetMedalRewardId()))
      medalName_ = item->Icon;
    placed = missions.AchivimentIconInstance(id_, medalIcon_, -1);
    medal_ = placed;
  }
  if (placed) placed.SetScale(0.8F);
}

void UIAchivimentCell::SetText() {
  const AchivimentTaskBase* task = GetTask();
  if (!task) return;
  AchivimentManager& missions = AchivimentManager::Instance();
  missionTitle_ = LocalLanguage::Item(CommonMethod::TryParseInt(task->Config().missionTitle));
  Label(ui_.Find("Title/TextTaskName")).SetText(missionTitle_);
  const int rewardName = missions.GetAchivimentRewardDesc(id_);
  Label(ui_.Find("MedalRoot/TextMedalName")).SetText(rewardName > 0 ? LocalLanguage::Item(rewardName) : QString());
  const Label description(ui_.Find("MedalRoot/TextTaskDesc"));
  if (task->taskType() == TaskType::Task_Login) {
    // The cast relies on login missions being `AchivimentEndlessTask` objects.
    const auto* login = static_cast<const AchivimentEndlessTask*>(task);
    const int position = task->IsHaveUnclaimReward() ? login->GetFirstCanRewardPosAtNow() : login->GetNextRewardPos();
    description.SetText(task->GetTaskDesc(QString::number(position), -1));
    if (auto* medal = medal_.Get<UIMedal>()) medal->SetText(QString::number(position));
  } else {
    // An unclaimed stage is described before the current one: with stage 1 unclaimed and stage 2
    // under way, the text is that of stage 1. A negative index means nothing is waiting.
    const int unclaimed = task->GetUnClaimRewardIndex();
    description.SetText(task->GetTaskDesc({}, unclaimed >= 0 ? unclaimed : task->CurStage()));
  }
}

void UIAchivimentCell::SetNewFlag() {
  const auto& opened = AchivimentManager::Instance().NewOpenedTaskList();
  isNew_ = std::ranges::find(opened, id_) != opened.end();
  ui_.Find("New").SetActive(isNew_);
}

void UIAchivimentCell::OnTimer() {
  const qint64 left = AchivimentManager::Instance().GetAchivimentTaskCountDown(id_);
  const Node time = ui_.Find("MedalRoot/Medal/TimeRoot/Time");
  // Neither 0 nor `kNoEnd` shows a countdown. The parent is scaled to 0 rather than deactivated.
  const bool shown = left > 0 && left < AchivimentTaskBase::kNoEnd;
  time.Parent().SetScale(shown ? 1 : 0);
  if (shown) Label(time).SetText(GameTools::FormatLeftTime(left));
  const AchivimentTaskBase* task = GetTask();
  // A finished mission whose time has run out is not reported here; the page retires it after its
  // claim instead.
  if (left == 0 && (!task || !task->IsFinished()) && onExpired_) onExpired_(this);
}

void UIAchivimentCell::PlayLeaveAni() const { Animator(ui_).SetTrigger("FadeOut"); }

// A row has news when a reward is unclaimed, when its mission has just opened, or when its bar
// stands below the current progress.
bool UIAchivimentCell::IsNeedRefresh() const {
  const AchivimentTaskBase* task = GetTask();
  if (!task) return false;
  if (task->GetUnclaimRewardCount() > 0) return true;
  const auto& opened = AchivimentManager::Instance().NewOpenedTaskList();
  if (std::ranges::find(opened, id_) != opened.end()) return true;
  // The current stage can lie beyond the rows shown: at stage 4 with three rows, the last bar, 2,
  // is compared. An endless mission always uses bar 0.
  const AnimatedSlider* bar = Bar(std::min(task->CurStage(), ShownStages() - 1));
  const auto& progress = task->GetProgress();
  return bar && !progress.empty() && bar->CurrentTarget() < progress.front().Cur;
}

void UIAchivimentCell::ShowGiftTips(int stage, const Node& gift) {
  const AchivimentTaskBase* task = GetTask();
  if (!task || task->IsRewardedInStage(stage)) return;
  const int medals = task->GetMedalCountInStage(stage);
  // A row has at most one bubble, so the previous one goes before the next is cloned.
  if (giftTipsClone_) giftTipsClone_.DestroyImmediate();
  giftTipsClone_ = ui_.Find("MedalRoot/RewardTips").Clone(gift);
  const Node rewards = giftTipsClone_.Find("Rewards");
  const Node entry = rewards.Find("Reward");
  const auto add = [&rewards, &entry] {
    const Node made = entry.Clone(rewards);
    made.SetActive(true);
    return made;
  };
  for (const PropLocalData& prop : task->GetRewardListInStage(stage)) {
    const Node made = add();
    ResourcesManager::Instantiate("UI/Prop/" + QString::number(prop.Id), made.Find("RewardIcon/PropIconRoot"));
    made.Find("RewardIcon/BadgeLevel").SetActive(false);
    Label(made.Find("Count")).SetText("x" + QString::number(prop.Count));
  }
  // The medal follows the props as an entry of its own: the stage's medal count is written on the
  // badge, while the quantity beside it reads x1.
  if (medals > 0) {
    const Node made = add();
    made.Find("RewardIcon/PropIconRoot").SetActive(false);
    made.Find("RewardIcon/BadgeLevel").SetActive(true);
    Label(made.Find("RewardIcon/BadgeLevel/Gemstonetext")).SetText(QString::number(medals));
    Label(made.Find("Count")).SetText("x1");
  }
  giftTipsClone_.SetActive(true);
  // The handler holds its own copy of the node, so it closes the bubble it was made for even if
  // `giftTipsClone_` refers to a newer one by then.
  const Node clone = giftTipsClone_;
  Button(clone.Find("CloseButton")).OnClick(clone, [clone] { clone.Destroy(); });
  AudioManager::Instance().PlaySound(AudioName::bubble_click);
}

Task UIAchivimentCell::Refresh(bool isGuide) {
  SetNewFlag();
  co_await UpdateProgress(isGuide);
}

// Walks staged missions from the first stage up to the current one, and endless ones once per
// unclaimed reward. Each animation is awaited, so bars, gifts and reward pages follow one another
// instead of overlapping.
Task UIAchivimentCell::UpdateProgress(bool guide) {
  AchivimentManager& missions = AchivimentManager::Instance();
  AchivimentTaskBase* task = GetTask();
  if (!task) co_return;
  if (!task->IsEndless()) {
    for (int i = 0; i < ShownStages(); ++i) {
      task = GetTask();
      // Stages past the current one have nothing to animate.
      if (!task || i > task->CurStage()) break;
      const Node row = StageRow(i);
      row.Find("Icon/Ellipse").SetColor(Color{});
      SetText();
      if (AnimatedSlider* bar = Bar(i)) {
        const auto& progress = task->GetProgressInStage(i);
        if (!progress.empty()) co_await bar->ChangeProgress(progress.front().Cur, AudioName::mission_progress);
      }
      // The bar animation took time, so the pointer from before it may be stale.
      task = GetTask();
      if (!task) co_return;
      const Animator gift(row.Find("Gifts"));
      if (task->IsRewardedInStage(i)) gift.SetTrigger("Gift1");
      if (task->IsHaveUnclaimRewardInStage(i) && isAutoReward_) {
        // Read before the claim, because `task` must not be used after the waits below without a
        // new lookup.
        const int nextMedals = task->GetMedalCountInStage(i + 1);
        gift.SetTrigger("Gift2");
        co_await Wait(kGiftSeconds);
        co_await DoReward(false, i);
        if (nextMedals > 0) {
          Animator(ui_.Find("MedalRoot/Medal")).SetTrigger("On");
          co_await Wait(kExplodeSeconds);
          task = GetTask();
          // Shows the medal of the stage to come: if that stage pays 1 and 4 are owned after the
          // claim, the medal reads 5.
          if (auto* medal = medal_.Get<UIMedal>(); medal && task)
            medal->Refresh(nextMedals + missions.GetMedalCount(task->GetMedalRewardId()));
        }
      }
    }
    co_return;
  }
  auto* endless = static_cast<AchivimentEndlessTask*>(task);
  AnimatedSlider* bar = Bar(0);
  // Read once, so that claims made in the loop do not shorten it.
  const int unclaimed = endless->GetUnclaimRewardCount();
  for (int u = 0; u < unclaimed; ++u) {
    endless = static_cast<AchivimentEndlessTask*>(GetTask());
    if (!endless) co_return;
    const int target = endless->GetFirstCanRewardPosAtNow();
    const std::vector<int> positions = endless->GetAllRawardPos(target);
    // The bar starts at the position before the target: for positions 1, 3, 7 it runs from 3 to 7.
    // With a single position it starts at 0.
    const int from = positions.size() >= 2 ? positions.at(positions.size() - 2) : 0;
    SetText();
    if (bar) bar->SetProgress(from, target);
    // The claim has not been made yet, so the count it will lead to is shown: 5 when 4 are owned.
    if (auto* medal = medal_.Get<UIMedal>()) medal->Refresh(missions.GetMedalCount(endless->GetMedalRewardId()) + 1);
    if (bar) co_await bar->SetProgressWithAni(target, target, AudioName::mission_progress);
    if (isAutoReward_) {
      co_await DoReward(guide, 0);
      Animator(ui_.Find("MedalRoot/Medal")).SetTrigger("On");
      co_await Wait(kExplodeSeconds);
    }
  }
  // With the reached positions played, the row settles on the progress towards the next one.
  endless = static_cast<AchivimentEndlessTask*>(GetTask());
  if (!endless) co_return;
  SetText();
  if (auto* medal = medal_.Get<UIMedal>()) medal->Refresh(missions.GetMedalCount(endless->GetMedalRewardId()) + 1);
  const auto& progress = endless->GetProgress();
  if (bar && !progress.empty())
    co_await bar->SetProgressWithAni(progress.front().Cur, progress.front().Total, AudioName::mission_progress);
}

Task UIAchivimentCell::DoReward(bool isGuide, int stage) {
  AchivimentManager& missions = AchivimentManager::Instance();
  AchivimentTaskBase* task = GetTask();
  if (!task || !task->IsHaveUnclaimReward()) co_return;
  // The points and the condition are read before the claim, which may end the mission or move it
  // to another stage.
  const int badgePoints = BadgePoints(task->Config().BadgeReward);
  const QString condition = task->GetTaskConditionStr();
  missions.DoReward(task);
  // Looked up again for the report, which gets 0 for both stage values if the claim ended the
  // mission.
  task = GetTask();
  BQAnalyReport::PutBadgeRewardClaim(
      missions.GetAchivimentLoginDays(), id_, missionTitle_, static_cast<int>(missions.GetOwnMedals().size()),
      AchivClaimAddressName(missions.achivClaimAddress), badgePoints, condition, missions.MedalOwnedPoint(),
      task ? task->CurStage() : 0, task ? task->TotalStage() : 0);
  // A guided claim opens no reward pages; it only awaits the page's callback, which can retire the
  // row and bring in new missions.
  if (isGuide) {
    if (onReward_) co_await onReward_(this, stage);
    co_return;
  }
  // The page's refresh holds the input; the player must be able to answer the reward pages.
  const InputUnlock unlock;
  co_await ShowReward(stage);
}

Task UIAchivimentCell::ShowReward(int stage) {
  UIAchiviment::isNeedRebuild = false;
  const AchivimentTaskBase* task = GetTask();
  if (!task) co_return;
  int badgePoints = 0;
  std::vector<PropLocalData> list = task->GetRewardListInStage(stage);
  if (task->GetChestRewardId() > 0 && chest_) {
    // `DoReward` has lifted the page's input lock, so the chest animation takes one of its own. It
    // ends with this branch, before the reward pages open.
    const InputLock lock;
    Animator(chest_).SetTrigger("open");
    co_await Wait(kChestSeconds);
  } else if (task->GetMedalCountInStage(stage) > 0) {
    badgePoints = BadgePoints(task->GetMedalRewardId());
    co_await ShowMedalReward();
  }
  // Points earned through the medal are listed as one more prop, so they appear on the same page
  // as the rest.
  if (badgePoints > 0) list.emplace_back(kBadgePointsItem, badgePoints);
  // The page lets the row leave before the prop page opens. `list` is a local copy, so it does not
  // depend on the mission still being there.
  if (onReward_) co_await onReward_(this, stage);
  if (!list.empty()) co_await ShowPropReward(std::move(list));
}

Task UIAchivimentCell::ShowMedalReward() {
  const AchivimentTaskBase* task = GetTask();
  if (!task) co_return;
  const MedalOwned* owned = AchivimentManager::Instance().GetMedalOwned(task->GetMedalRewardId());
  // Without an owned record there is nothing to show, and the reward sequence simply goes on.
  if (!owned) co_return;
  co_await PageManager::Instance().OpenAndWait(
      UiName::UI_BADGE_SHOW, UIBadeDetailData{owned->Id, PickTimeList(*owned), owned->Extral, owned->Count, true});
}

Task UIAchivimentCell::ShowPropReward(std::vector<PropLocalData> list) {
  const AchivimentTaskBase* task = GetTask();
  // Login missions open no prop page.
  if (task && task->taskType() == TaskType::Task_Login) co_return;
  GameRewardParam reward(std::move(list), PropFrom::Achievement);
  reward.needAddProp = false;  // the claim has credited everything
  co_await PageManager::Instance().OpenAndWait(UiName::UI_GAME_REWARD_S, reward);
}

bool MissionBeat::Tick() {
  if (!AchivimentManager::Instance().IsSuccessStartUp()) return false;
  interval_ += Time::Delta();
  if (interval_ < 1) return false;
  // The remainder is dropped, so beats are at least a second apart: frames of 0.4 s give one at
  // 1.2 s and count from 0 again. A very long frame still yields a single beat.
  interval_ = 0;
  return true;
}

}  // namespace zg
