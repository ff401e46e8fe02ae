/*
 * Shows one of two toast styles through a shared animator and takes it away again by timer. Both
 * ways of showing fill in their content first and then pass through RefreshToastState, which swaps
 * the style and restarts the timer. News of missions arrives as events and goes to the hooks,
 * which receive the toast itself and so can show something on it.
 */
#include "game/ui/top_bar/top_bar_toast.h"

#include "engine/scene/register.h"
#include "game/core/event_dispatcher.h"
#include "game/core/singleton.h"
#include "game/ui/widgets/theme_text.h"

namespace zg {
namespace {

constexpr double kPlainSeconds = 1.5;
constexpr double kWithIconSeconds = 4;

/// The hook of the missions' owner, which goes with the managers at a reload.
struct MissionNewsHook : Singleton<MissionNewsHook> {
  TopBarToast::MissionNews news;
};

}  // namespace

ZG_REGISTER(TopBarToast)

void TopBarToast::SetMissionNews(MissionNews news) { MissionNewsHook::Instance().news = std::move(news); }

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
  // The timer of the previous toast would cut the new one short: a plain toast that follows
  // another after 1 second would go after 0.5 seconds.
  toastTimer_.Cancel();
  toastTimer_ = TimerTrigger::Run(
      style == Style::Plain ? kPlainSeconds : kWithIconSeconds, [animator] { animator.SetBool("on", false); }, this);
}

void TopBarToast::OnAchivimentProgress(const ProgressEvent& progress) {
  // An empty std::function tests false, so the news is dropped; calling it would throw.
  if (const auto& shown = MissionNewsHook::Instance().news.progress) shown(*this, progress);
}

void TopBarToast::OnAchivimentComplete(int taskId, const QString& titleId) {
  if (const auto& shown = MissionNewsHook::Instance().news.complete) shown(*this, taskId, titleId);
}

}  // namespace zg
