/*
 * Runs the page of the current timed mission. OnBeginOpen picks the task and builds or reuses its
 * cell, and OnOpened starts a coroutine that refreshes the cell. The cell calls back into
 * FlyMedalAni for a stage's medal and into OnExpired when the mission ends, which closes the page.
 * taskId_ and cell_ carry the mission between these steps, while a beat in Update keeps the time
 * left current. The tournament's rank rows are a separate part, filled through ShowRankList.
 */
#include "game/achievements/pages/ui_medal_new_list.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/ui_medal.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/game_tools.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/timer.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_champion_rank_item.h"
#include "game/tournament/run/champ_messages.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr float kFlightSeconds = 1;
constexpr double kTrailLinger = 5;
constexpr auto kTrail = "Effect/EFF_XunZhang_PromptTrail";

}  // namespace

ZG_REGISTER(UIMedalNewList)

void UIMedalNewList::Update() {
  PageBase::Update();
  if (beat_.Tick()) OnTimer();
}

void UIMedalNewList::OnTimer() {
  if (taskId_ != 0) {
    const qint64 left = AchivimentManager::Instance().GetAchivimentTaskCountDown(taskId_);
    // A task without an end, or one whose time has run out, leaves the label as it is.
    if (left > 0 && left < AchivimentTaskBase::kNoEnd) tex_leftTime.SetText(GameTools::FormatLeftTime(left));
  }
  if (cell_) cell_->OnTimer();
}

void UIMedalNewList::OnBeginOpen(bool /*isBack*/) {
  BQAnalyReport::PutPageshow(2, "BadgeMission", "");
  InitTask();
  go_rankContainer.SetActive(false);
  uIC_selfRankItem.SetActive(false);
  const bool shown = IsShowAchivement();
  go_textMedalName.SetActive(shown);
  if (shown) ShowAchivement();
}

void UIMedalNewList::InitTask() {
  AchivimentManager& missions = AchivimentManager::Instance();
  // The first visible task in the manager's order wins.
  for (const AchivimentTaskBase* task : missions.GetAchivimentTaskList2(TaskType::Task_LimitTime)) {
    if (!missions.IsTaskVisiable(task->Id())) continue;
    taskId_ = task->Id();
    return;
  }
}

// In other states OnBeginOpen hides the medal name and builds no cell, and OnOpened starts no
// refresh.
bool UIMedalNewList::IsShowAchivement() {
  const int state = AchivimentManager::Instance().GetCurLimitTimeState();
  return state == 1 || state == 2;
}

void UIMedalNewList::ShowAchivement() {
  // The listener's owner lives from here to OnBeginClose, so a shutdown event closes the page only
  // during an opening, and reopening doesn't pile up listeners.
  shutDownListener_ = std::make_unique<Mortal>();
  EventDispatcher::AddEventListener(EventKey::E_AchivimentSystemShutDown, Owner(shutDownListener_.get()),
                                    [this] { Close(); });
  AchivimentManager& missions = AchivimentManager::Instance();
  const AchivimentTaskBase* task = missions.GetAchivimentTask(taskId_);
  if (!task) return;
  const auto& opened = missions.NewOpenedTaskList();
  const bool isNew = std::ranges::find(opened, taskId_) != opened.end();
  // A cell is kept across openings only for the same task. With a cell for task 5, reopening on
  // task 6, or on 5 while it is listed as newly opened, builds a fresh one.
  if (cell_ && (isNew || cell_->Id() != taskId_)) cell_.reset();
  if (cell_) return;
  // The new cell uses the same page node as the old one, so the old icon would otherwise remain
  // under the new.
  trans_badgeCell.Find("MedalRoot/Medal/HD_Badge_Icon").DestroyChildren();
  cell_ = std::make_unique<UIAchivimentCell>(
      true, trans_badgeCell, task, [this](UIAchivimentCell* cell, int stage) { return FlyMedalAni(cell, stage); },
      [this](UIAchivimentCell* cell) { OnExpired(cell); }, isNew);
}

void UIMedalNewList::OnOpened(bool /*isBack*/) {
  // Fills the time at once instead of waiting for the next beat.
  OnTimer();
  // The flag keeps a quick reopening from starting a second refresh while the first still runs.
  if (IsShowAchivement() && !isRrefreshing_ && cell_) StartTask(RefreshAchivement());
}

Task UIMedalNewList::RefreshAchivement() {
  isRrefreshing_ = true;
  // Clears the flag however the coroutine ends; a flag left set would block later refreshes.
  const ScopeGuard done([this] { isRrefreshing_ = false; });
  const InputLock lock;
  co_await cell_->Refresh(false);
}

// Flies the medal of one stage from the cell across the page, waits for its arrival, then decides
// whether the mission is over. The cell awaits the returned task, and the input lock is held until
// it ends.
Task UIMedalNewList::FlyMedalAni(UIAchivimentCell* cell, int stage) {
  const InputLock lock;
  AchivimentManager& missions = AchivimentManager::Instance();
  AchivimentTaskBase* task = cell->GetTask();
  if (task && task->GetMedalCountInStage(stage) > 0 && !cell->MedalName().isEmpty()) {
    const Node page = node();
    const Node holder = cell->GetMedalTransform();
    UIMedal* medal =
        UIMedal::CreateMedal(task->GetMedalRewardId(), missions.GetMedalCount(task->GetMedalRewardId()), page);
    const Node trail = ResourcesManager::Instantiate(kTrail, page);
    // Shared with the tween callback, which may outlive this coroutine's frame.
    auto arrived = std::make_shared<bool>(false);
    if (medal) {
      if (const MedalOwned* login = missions.GetOwnedLoginMedal();
          login && task->GetMedalRewardId() == AchivimentManager::kLoginMedalId) {
        medal->SetText(login->Extral);
      }
      const Node flying = medal->node();
      flying.SetPosition(holder.Position());
      const Vec2 s = flying.LocalPosition();
      // The path keeps its x for the first half and then swings to the centre line. On a page 1200
      // high with a start of (-100, 200), m is (-100, 400) and e is (0, 600).
      const Vec2 e{0, page.Size().y / 2};
      const Vec2 m{s.x, (s.y + e.y) / 2};
      Tween::Sequence(flying)
          .Append(
              Tween::LocalPath(flying, {m, e}, kFlightSeconds, Tween::Curve::CatmullRom).SetEase(QEasingCurve::InCubic))
          .Join(Tween::Scale(flying, 0.3F, kFlightSeconds).SetEase(QEasingCurve::InCubic))
          .AppendCallback([flying] { flying.Destroy(); });
      if (trail) {
        trail.SetPosition(holder.Position());
        // Same points, time and easing as the medal, so the trail stays on it. On arrival the
        // trail remains for kTrailLinger seconds, but the page goes on at once.
        Tween::LocalPath(trail, {m, e}, kFlightSeconds, Tween::Curve::CatmullRom)
            .SetEase(QEasingCurve::InCubic)
            .OnComplete([trail, arrived] {
              AudioManager::Instance().PlaySound(AudioName::open_ui1);
              TimerTrigger::Run(kTrailLinger, [trail] { trail.Destroy(); }, trail);
              *arrived = true;
            });
      } else {
        *arrived = true;
      }
    } else {
      if (trail) trail.Destroy();
      *arrived = true;
    }
    // Each branch above has to lead to this flag being set, or the wait would never end and the
    // input lock would stay.
    co_await WaitUntil([arrived] { return *arrived; });
  }
  // Read again, since the cell's task may have changed during the flight.
  task = cell->GetTask();
  // A finished or outdated task still counts as running while a reward is unclaimed. Only a
  // finished one gets the leaving animation below; an outdated one goes without it.
  const bool over = !task || ((task->IsFinished() || task->CheckOutDate()) && !task->IsHaveUnclaimReward());
  if (task && task->IsFinished() && !task->IsHaveUnclaimReward()) {
    co_await Wait(0.1);
    cell->PlayLeaveAni();
  }
  if (over) {
    co_await NextFrame();
    OnExpired(cell);
    cell->Ui().SetActive(false);
  }
  co_await Wait(0.2);
}

// Reached from the cell's callback and from FlyMedalAni, so the page may already be closed. The
// zero id stops the countdown in OnTimer.
void UIMedalNewList::OnExpired(UIAchivimentCell* /*cell*/) {
  ChampionshipManager::Instance().CheckSignUp();
  taskId_ = 0;
  if (IsOpen()) Close();
}

void UIMedalNewList::OnBeginClose() {
  // The cell itself is kept, so that ShowAchivement can reuse it at the next opening.
  if (cell_) cell_->OnBeginClose();
  shutDownListener_.reset();
}

void UIMedalNewList::ShowRankList() {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  // The answer may arrive after the page has closed; the owner made here is then no longer alive
  // and the list is dropped.
  tournament.RequireRankList([this, owner = WhileOpen()](const std::vector<UserRank>& rankList) {
    if (owner.IsAlive()) RefreshRankList(rankList);
  });
  if (!tournament.Rank2PropRewards(tournament.RankNo()).empty())
    EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_CHANGENAME);
  if (tournament.HaveCurChampionUnclaimedReward()) PageManager::Instance().AddOpenTask(UiName::UI_MEDAL_REWARD);
}

void UIMedalNewList::RefreshRankList(const std::vector<UserRank>& rankList) {
  if (rankList.empty()) return;
  go_rankContainer.SetActive(true);
  for (std::size_t i = 0; i < rankList.size(); ++i) {
    // Rows are pooled: with 3 rows and 5 entries two are cloned, and a later list of 4 hides the
    // fifth. One row is added per pass at most, so i never goes past the size.
    if (i == mUIRankItems.size()) mUIRankItems.push_back(uIC_championRankCell.Clone(uIC_championRankCell.Parent()));
    mUIRankItems[i].SetActive(true);
    if (auto* row = mUIRankItems[i].GetInChildren<UIChampionRankItem>()) row->Refresh(rankList[i]);
  }
  for (std::size_t i = rankList.size(); i < mUIRankItems.size(); ++i) mUIRankItems[i].SetActive(false);
  // Done last, once the rows that count for the layout are switched on or off.
  uIC_championRankCell.Parent().RebuildLayout();
}

}  // namespace zg
