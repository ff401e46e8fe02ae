/*
 * Picks the icon, text and prefab for a mission's reward from its config, and sends stars from one
 * node to another. The icon instance is either a plain prefab or a UIMedal that carries a count.
 * The first FlyMedal launches the stars on timers and reports through callbacks as they land; the
 * second wraps it in a task that can be awaited.
 */
#include <memory>

#include "engine/anim/tween.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/model/achiviment_tasks.h"
#include "game/achievements/ui_achiviment_entry.h"
#include "game/achievements/ui_login_medal.h"
#include "game/achievements/ui_medal.h"
#include "game/achievements/ui_medal_entry_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/timer.h"
#include "game/core/widget_utility.h"
#include "game/data/data_manager.h"

// How the rewards of missions are shown, and the stars that fly when they are earned.

namespace zg {
namespace {

constexpr auto kDefaultIcon = "HD_Badge_Explorer";
constexpr auto kStar = "Effect/Tournament_star_Animation";
constexpr auto kTrail = "Effect/EFF_XunZhang_PromptTrail";
constexpr double kStarGap = 0.1;
constexpr double kTrailLinger = 5;

}  // namespace

// Sets chestOrMedal to 2 for a key reward, even if the chest has no config, and to 1 for
// everything else. A key reward is looked at before a badge.
QString AchivimentManager::GetAchivimentIcon(int achivimentId, int& chestOrMedal) const {
  chestOrMedal = 1;
  const AchievementConfig* config = GetAchivimentConfig(achivimentId);
  if (!config) return kDefaultIcon;
  if (config->keyReward > 0) {
    chestOrMedal = 2;
    const ChestConfig* chest = DataManager::Instance().GetChestConfig(config->keyReward);
    return chest ? chest->chestIcon : kDefaultIcon;
  }
  if (config->BadgeReward > 0) {
    const ItemConfig* item = DataManager::Instance().GetItemConfig(config->BadgeReward);
    return item ? item->Icon : kDefaultIcon;
  }
  return kDefaultIcon;
}

// Returns the id of a text, or 0 when there is no config or reward. Here a badge is looked at
// before a key reward.
int AchivimentManager::GetAchivimentRewardDesc(int achivimentId) const {
  const AchievementConfig* config = GetAchivimentConfig(achivimentId);
  if (!config) return 0;
  if (config->BadgeReward > 0) {
    const ItemConfig* item = DataManager::Instance().GetItemConfig(config->BadgeReward);
    return item ? item->NameId : 0;
  }
  if (config->keyReward > 0) {
    const ChestConfig* chest = DataManager::Instance().GetChestConfig(config->keyReward);
    return chest ? chest->chestName : 0;
  }
  return 0;
}

Node AchivimentManager::AchivimentIconInstance(int taskId, const Node& parent, int stage) {
  const AchievementConfig* config = GetAchivimentConfig(taskId);
  Node made;
  if (!config || config->BadgeReward <= 0) {
    int kind = 0;
    made = ResourcesManager::Instantiate("UI/Medal/" + GetAchivimentIcon(taskId, kind), parent);
  } else {
    // Any stage but -1 is taken as the count itself. -1 means the medals owned plus those of the
    // running mission's current stage.
    int count = stage;
    if (count == -1) {
      if (const AchivimentTaskBase* task = GetAchivimentTask(taskId)) {
        count = task->GetMedalCountInStage(task->CurStage()) + GetMedalCount(config->BadgeReward);
      } else {
        count = GetMedalCount(config->BadgeReward);
        // Without a running mission all stages are added: "1;2;3" adds 6 to the medals owned.
        // Negative pieces add nothing.
        for (const QString& piece : config->BadgeAmount.split(';', Qt::SkipEmptyParts)) {
          count += std::max(CommonMethod::TryParseInt(piece), 0);
        }
      }
    }
    if (UIMedal* medal = UIMedal::CreateMedal(config->BadgeReward, count, parent)) made = medal->node();
  }
  if (auto* login = made.Get<UILoginMedal>()) login->SetText(QString::number(GetNextRewardPosOfEndlessTask(taskId)));
  return made;
}

int AchivimentManager::GetNextRewardPosOfEndlessTask(int id) const {
  const AchivimentTaskBase* task = GetAchivimentTask(id);
  if (!task || !task->IsEndless()) return 0;
  // The cast relies on IsEndless being true only for tasks built as AchivimentEndlessTask.
  return static_cast<const AchivimentEndlessTask*>(task)->GetNextRewardPos();
}

UIMedalEntryController* AchivimentManager::AddMedalEntryController(const Node& entry) {
  auto* widget = entry.Get<UIAchivimentEntry>();
  if (!widget) return nullptr;
  const Node holder = entry.Parent();
  // A holder gets one controller at most, so a second call for the same entry returns null.
  if (!holder || holder.Get<UIMedalEntryController>()) return nullptr;
  auto* controller = holder.Add<UIMedalEntryController>();
  controller->SetEntry(widget);
  return controller;
}

void AchivimentManager::FlyMedal(int count, const Node& from, const Node& to, Vec2 controlFactors, bool useControl,
                                 float seconds, QEasingCurve::Type ease, std::function<void()> arrived,
                                 std::function<void()> started, bool trail, bool sound) {
  if (count <= 0 || !to) return;
  // The holders are children of the target, so its scale is undone: at a target scale of 0.5 a
  // holder gets 2. A scale of 0 counts as 1, to avoid dividing by it.
  const float scale = to.Scale().x != 0 ? to.Scale().x : 1;
  // Shared by all landings, which happen after this function has returned.
  auto left = std::make_shared<int>(count);
  for (int i = 0; i < count; ++i) {
    const Node holder = Node::Create("MedalStar", to);
    WidgetUtility::SetCusParent(holder, to);
    const Node star = ResourcesManager::Instantiate(kStar, holder);
    // Without a source the stars start on the target itself.
    const Vec2 start = from ? to.ToLocal(from.Position()) : Vec2{};
    holder.SetLocalPosition(start);
    holder.SetScale(1 / scale);
    if (trail && i == count - 1) ResourcesManager::Instantiate(kTrail, holder);
    std::vector<Vec2> path;
    // The target is the origin, so factors of 0.5 and 1 with a start of (200, -300) bend the path
    // through (100, -300).
    if (useControl) path.push_back({controlFactors.x * start.x, controlFactors.y * start.y});
    path.push_back({0, 0});
    const auto land = [holder, star, left, arrived, started, sound, count] {
      star.Destroy();
      if (sound) AudioManager::Instance().PlaySound(AudioName::ding);
      --*left;
      // `started` runs when the first star lands, not when it leaves. A single star brings the
      // count straight to 0, so only `arrived` runs.
      if (*left == 0) {
        if (arrived) arrived();
      } else if (*left == count - 1 && started) {
        started();
      }
      // The star goes at once, but its holder stays 5 seconds, so that the trail on it can fade
      // out.
      TimerTrigger::Run(kTrailLinger, [holder] { holder.Destroy(); }, holder);
    };
    TimerTrigger::Run(
        i * kStarGap,
        [holder, path, seconds, ease, land] {
          Tween::LocalPath(holder, path, seconds, Tween::Curve::CatmullRom).SetEase(ease).OnComplete(land);
        },
        holder);
  }
}

// The nodes and the callback are taken by value, because the coroutine still uses them after the
// caller's arguments may be gone. `onArrived` gets 0 at the first landing and count - 1 at the
// last, with no calls in between; for one star it runs once, with 0.
Task AchivimentManager::FlyMedal(int count, Node from, Node to, Vec2 controlFactors, float secondsEach,
                                 std::function<void(int index)> onArrived) {
  if (count <= 0 || !to) co_return;
  auto landed = std::make_shared<int>(0);
  auto done = std::make_shared<bool>(false);
  FlyMedal(
      count, from, to, controlFactors, true, secondsEach, QEasingCurve::Linear,
      [landed, done, onArrived, count] {
        if (onArrived) onArrived(count - 1);
        *done = true;
      },
      [landed, onArrived] {
        if (onArrived) onArrived(0);
      },
      true, true);
  // Also ends when the target is gone, since its stars may then never land.
  co_await WaitUntil([done, to] { return *done || !to; });
}

}  // namespace zg
