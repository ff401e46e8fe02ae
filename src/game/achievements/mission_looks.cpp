/*
 * Supplies the functions with which the shared top bar and reward cells present missions and
 * medals. Register hands them over as two sets, one for progress and completion news and one for
 * medals held and drawn. Mission state is looked up in the manager at the time of each call, so
 * nothing is kept here between calls.
 */
#include "game/achievements/mission_looks.h"

#include <algorithm>

#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/ui_login_medal.h"
#include "game/achievements/ui_medal.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/core/progress_event.h"
#include "game/ui/reward/ui_prop.h"
#include "game/ui/top_bar/top_bar_toast.h"

namespace zg {
namespace {

constexpr int kMissionCompleteRow = 50003;
constexpr int kMissionTitleRow = 50004;
constexpr int kMissionProgressRow = 50005;

QString MissionTitle(const QString& titleId) { return LocalLanguage::Item(CommonMethod::TryParseInt(titleId)); }

void ShowProgress(TopBarToast& toast, const ProgressEvent& progress) {
  if (!progress.isToastProgress) return;
  AchivimentManager& missions = AchivimentManager::Instance();
  const AchivimentTaskBase* task = missions.GetAchivimentTask(progress.taskId);
  if (!task) return;

  const QString title = MissionTitle(progress.titleId);
  // The fraction is cut, not rounded, so 0.999 shows as 99% and 100% appears only at completion.
  const int percent = std::min(static_cast<int>(progress.curProgress * 100), 100);
  // A full mission gets no progress toast, as ShowComplete has its own, but the analytics report
  // below is still sent.
  if (progress.curProgress < 1) {
    toast.ShowToast2(kMissionProgressRow, kMissionTitleRow, title, missions.AchivimentIconInstance(progress.taskId),
                     {task->GetTaskDesc(), Format("{0}%", percent)});
  }
  BQAnalyReport::PutBadgeProcessInGame(progress.taskId, title, percent, task->GetTaskConditionStr(), task->CurStage(),
                                       task->TotalStage());
}

void ShowComplete(TopBarToast& toast, int taskId, const QString& titleId) {
  AchivimentManager& missions = AchivimentManager::Instance();
  const Node icon = missions.AchivimentIconInstance(taskId);
  // Only an icon that carries a UILoginMedal gets the day count; other icons are shown as they
  // come.
  if (auto* loginMedal = icon.Get<UILoginMedal>()) loginMedal->SetText(ToText(missions.GetAchivimentLoginDays()));
  toast.ShowToast2(kMissionCompleteRow, kMissionTitleRow, MissionTitle(titleId), icon, {});
}

// An empty result means that no entry exists, which differs from an entry with a count of 0.
std::optional<int> MedalsHeld(int medalId) {
  const MedalOwned* owned = AchivimentManager::Instance().GetMedalOwned(medalId);
  return owned ? std::optional(owned->Count) : std::nullopt;
}

void DrawMedal(const MedalOwned& badge, const Node& holder) {
  if (UIMedal* medal = UIMedal::CreateMedal(badge.Id, badge.Count, holder)) medal->SetText(badge.Extral);
}

}  // namespace

void MissionLooks::Register() {
  TopBarToast::SetMissionNews({.progress = ShowProgress, .complete = ShowComplete});
  UIProp::SetMedalLook({.held = MedalsHeld, .draw = DrawMedal});
}

}  // namespace zg
