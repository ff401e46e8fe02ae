#include "game/ui/top_bar/top_bar_toast.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/ui_login_medal.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/progress_event.h"
#include "game/ui/widgets/theme_text.h"

namespace zg {
namespace {

constexpr double kPlainSeconds = 1.5;
constexpr double kWithIconSeconds = 4;

constexpr int kMissionCompleteRow = 50003;
constexpr int kMissionTitleRow = 50004;
constexpr int kMissionProgressRow = 50005;

QString MissionTitle(const QString& titleId) { return LocalLanguage::Item(CommonMethod::TryParseInt(titleId)); }

}  // namespace

ZG_REGISTER(TopBarToast)

void TopBarToast::OnCreate() {
  EventDispatcher::AddEventListener(EventKey::E_AchivimentProgress, this, &TopBarToast::OnAchivimentProgress);
  EventDispatcher::AddEventListener(EventKey::E_AchivimentComplete, this, &TopBarToast::OnAchivimentComplete);
}

void TopBarToast::ShowToast(int id, const QString& param) {
  Ref<ThemeText>(toastText)->UpdateText(id, {param});
  RefreshToastState(Style::Plain);
}

void TopBarToast::ShowToast2(int id, int titleId, const QString& titleParam, const Node& icon,
                             const QStringList& params) {
  toastType2->ShowToast(id, titleId, titleParam, icon, params);
  RefreshToastState(Style::WithIcon);
}

void TopBarToast::RefreshToastState(Style style) {
  plainStyle.SetActive(style == Style::Plain);
  toastType2.node().SetActive(style == Style::WithIcon);

  const Animator animator = node();
  animator.SetBool("on", true);
  toastTimer_.Cancel();
  toastTimer_ = TimerTrigger::Run(
      style == Style::Plain ? kPlainSeconds : kWithIconSeconds, [animator] { animator.SetBool("on", false); }, this);
}

void TopBarToast::OnAchivimentProgress(const ProgressEvent& progress) {
  if (!progress.isToastProgress) return;
  AchivimentManager& missions = AchivimentManager::Instance();
  const AchivimentTaskBase* task = missions.GetAchivimentTask(progress.taskId);
  if (!task) return;

  const QString title = MissionTitle(progress.titleId);
  const int percent = std::min(static_cast<int>(progress.curProgress * 100), 100);
  if (progress.curProgress < 1) {
    ShowToast2(kMissionProgressRow, kMissionTitleRow, title, missions.AchivimentIconInstance(progress.taskId),
               {task->GetTaskDesc(), Format("{0}%", percent)});
  }
  BQAnalyReport::PutBadgeProcessInGame(progress.taskId, title, percent, task->GetTaskConditionStr(), task->CurStage(),
                                       task->TotalStage());
}

void TopBarToast::OnAchivimentComplete(int taskId, const QString& titleId) {
  AchivimentManager& missions = AchivimentManager::Instance();
  const Node icon = missions.AchivimentIconInstance(taskId);
  if (auto* loginMedal = icon.Get<UILoginMedal>()) loginMedal->SetText(ToText(missions.GetAchivimentLoginDays()));
  ShowToast2(kMissionCompleteRow, kMissionTitleRow, MissionTitle(titleId), icon, {});
}

}  // namespace zg
