/*
 * Keeps a column of mission rows in step with the achievement manager and plays their news one row
 * at a time. Opening matches the rows to the manager's tasks by id; a coroutine then scrolls to
 * each row that needs it and awaits its refresh. While claiming, a row calls back into the page
 * through `FlyMedalAni`, which may retire that row or append new ones. Finished and expired rows
 * are only queued, and the one-second beat deletes them once no refresh is running.
 */
#include "game/achievements/pages/ui_achiviment.h"

#include "engine/anim/animator.h"
#include "engine/base/lifetime.h"
#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/achiviment_task_base.h"
#include "game/achievements/page_params.h"
#include "game/core/audio/audio_manager.h"
#include "game/shop/ad_manager.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr float kMoveSeconds = 0.5F;
constexpr float kCellFadeOutTime = 0.5F;
constexpr double kAutoCloseSeconds = 0.8;

}  // namespace

ZG_REGISTER(UIAchiviment)

const AchivimentOpenParams* UIAchiviment::OpenParams() { return Param<AchivimentOpenParams>(); }

void UIAchiviment::OnAwake() {
  isNeedRebuild = true;  // a new page object has no rows to keep
  ui_cell.SetActive(false);
  OnClick(btn_bag, [] { PageManager::Instance().OpenUI(UiName::UI_INFO); });
  OnClick(Button(giftTips.Find("CloseButton")), [this] { giftTips.SetActive(false); });
}

// The returned pointer belongs to `taskList_`. It stays valid when the vector grows, because the
// rows are held by `unique_ptr`, and dangles once the row is erased.
UIAchivimentCell* UIAchiviment::AddCell(const AchivimentTaskBase* task, bool isNew) {
  const Node clone = ui_cell.Clone(ui_cell.Parent());
  clone.SetActive(true);
  taskList_.push_back(std::make_unique<UIAchivimentCell>(
      isAutoReward_, clone, task, [this](UIAchivimentCell* cell, int stage) { return FlyMedalAni(cell, stage); },
      [this](UIAchivimentCell* cell) { OnExpired(cell); }, isNew));
  return taskList_.back().get();
}

// The node goes first, because it is reached through the cell that the last line frees.
void UIAchiviment::DeleteCell(UIAchivimentCell* cell) {
  cell->OnRemove();
  cell->Ui().DestroyImmediate();
  std::erase_if(taskList_, [cell](const auto& owned) { return owned.get() == cell; });
}

void UIAchiviment::OnBeginOpen(bool /*isBack*/) {
  const AchivimentOpenParams* params = OpenParams();
  // Opening without parameters counts as `OutGame`, so the rows claim by themselves.
  isAutoReward_ = !params || params->entryFrom == UIAchivementEnterForm::OutGame;
  AchivimentManager& missions = AchivimentManager::Instance();
  if (isNeedRebuild) {
    std::vector<AchivimentTaskBase*> tasks = missions.GetAchivimentTaskList2(TaskType::Task_Unknow);
    std::erase_if(tasks, [&missions](const AchivimentTaskBase* task) {
      return task->taskType() == TaskType::Task_Login || !missions.IsTaskVisiable(task->Id());
    });
    std::vector<std::unique_ptr<UIAchivimentCell>> ordered;
    const auto& opened = missions.NewOpenedTaskList();
    // Matched rows move from `taskList_` to `ordered` and missing ones are created, so whatever is
    // left in `taskList_` has no task to show. With rows A, B, C and tasks C, A, D, `ordered`
    // becomes C, A, D and B is destroyed.
    for (std::size_t k = 0; k < tasks.size(); ++k) {
      const int id = tasks[k]->Id();
      auto found = std::ranges::find_if(taskList_, [id](const auto& cell) { return cell && cell->Id() == id; });
      if (found == taskList_.end()) {
        AddCell(tasks[k], std::ranges::find(opened, id) != opened.end());
        // `AddCell` may have reallocated the vector, so the iterator has to be taken anew.
        found = taskList_.end() - 1;
      }
      (*found)->Ui().SetSiblingIndex(static_cast<int>(k) + 1);  // after the hidden template
      ordered.push_back(std::move(*found));
      taskList_.erase(found);
    }
    for (const auto& stale : taskList_) {
      // A stale row may also be queued for deletion; left there, its pointer would dangle at the
      // next beat.
      std::erase(expiredRemoveList_, stale.get());
      stale->Ui().DestroyImmediate();
    }
    taskList_ = std::move(ordered);
    scrollRect.SetNormalizedPosition(1);
  }
  giftTips.SetActive(false);
  btn_bag.SetActive(isAutoReward_);
  // Skipping the rebuild lasts for one opening only.
  isNeedRebuild = true;
  Listen(EventKey::E_AchivimentSystemShutDown, [this] { Close(); });
}

void UIAchiviment::OnBeginShow(bool playAnimation) {
  PageBase::OnBeginShow(playAnimation);
  btn_bag.SetActive(false);
}

void UIAchiviment::OnOpened(bool /*isBack*/) {
  const AchivimentOpenParams* params = OpenParams();
  // A refresh that is still running carries on; a second one would animate and claim the same rows
  // alongside it.
  if (!isRrefreshing_) StartTask(RefreshTask(params && params->isTrigerByGuide));
  ADManager::Instance().SetBannerActive(false);
}

Task UIAchiviment::RefreshTask(bool isGuide) {
  isRrefreshing_ = true;
  // Resets the flag however the coroutine ends; while it is set, `OnTimer` deletes no rows.
  const ScopeGuard done([this] { isRrefreshing_ = false; });
  {
    const InputLock lock;
    // Goes by index, since a guided claim inside `Refresh` can append rows and invalidate
    // iterators. Rows added that way are visited too.
    for (std::size_t i = 0; i < taskList_.size(); ++i) {
      UIAchivimentCell* cell = taskList_[i].get();
      if (!cell->IsNeedRefresh()) continue;
      // Scrolls the row into view: down to it when it lies below the viewport, up when above.
      const float top = cell->Ui().Value("y").toFloat();
      const float h = cell->Ui().Size().y;
      const float v = viewPort.Size().y;
      const float offset = scrollRect.Offset();
      float target = offset;
      // Moves no further than needed. With offset 100 and a viewport of 600, a row at 650 of
      // height 200 ends at 850, past 700, so the target is 250.
      if (top < offset) {
        target = top;
      } else if (top + h > offset + v) {
        target = top + h - v;
      }
      target = std::clamp(target, 0.0F, scrollRect.MaxOffset());
      if (target != offset) {
        const ScrollView view = scrollRect;
        Tween::Value(view, offset, target, kMoveSeconds, [view](float at) { view.SetOffset(at); });
      }
      // Lasts as long as the scroll, so the row is in place before it animates. A row already in
      // view waits just as long.
      co_await Wait(kMoveSeconds);
      co_await cell->Refresh(isGuide);
    }
    const AchivimentOpenParams* params = OpenParams();
    if (params && params->needAutoClose) co_await Wait(kAutoCloseSeconds);
  }
  // Must follow the loop: the rows read this list to decide whether they need a refresh and show
  // the "New" mark.
  AchivimentManager::Instance().ClearNewTaskList();
  const AchivimentOpenParams* params = OpenParams();
  if (params && params->needAutoClose) {
    if (params->autoCloseEventAfterRefresh) params->autoCloseEventAfterRefresh(true);
    Close();
  }
}

// Awaited by a row after its claim. The row fades out and the ones after it close up only if its
// mission is finished with nothing left to claim.
Task UIAchiviment::FlyMedalAni(UIAchivimentCell* cell, int /*stage*/) {
  const InputLock lock;
  AchivimentTaskBase* task = cell->GetTask();
  const bool done = !task || (task->IsFinished() && !task->IsHaveUnclaimReward());
  if (task && done) {
    co_await Wait(0.1);
    cell->PlayLeaveAni();
    co_await ShiftViewPort(cell);
  }
  // The mission may have gone during the animation, so it is looked up again.
  task = cell->GetTask();
  if (!task || ((task->IsFinished() || task->CheckOutDate()) && !task->IsHaveUnclaimReward())) {
    // A row queued twice would be deleted twice. It is only hidden here, because the coroutine
    // awaiting this one belongs to that same row.
    if (std::ranges::find(expiredRemoveList_, cell) == expiredRemoveList_.end()) expiredRemoveList_.push_back(cell);
    cell->Ui().SetActive(false);
  }
  co_await Wait(0.2);
  co_await CheckTrigerNewTask();
}

Task UIAchiviment::ShiftViewPort(UIAchivimentCell* removeCell) {
  const auto at = std::ranges::find_if(taskList_, [removeCell](const auto& c) { return c.get() == removeCell; });
  if (at == taskList_.end() || at + 1 == taskList_.end()) co_return;
  const float h = removeCell->Ui().Size().y;
  // Counts the running tweens, shared between their callbacks and the wait below: three rows to
  // move make it 3, and the coroutine resumes when the last one brings it to 0.
  auto moving = std::make_shared<int>(0);
  for (auto next = at + 1; next != taskList_.end(); ++next) {
    const Node row = (*next)->Ui();
    const Vec2 from = row.LocalPosition();
    ++*moving;
    Tween::LocalPath(row, {{from.x, from.y + h + 10}}, kCellFadeOutTime)
        .SetEase(QEasingCurve::Linear)
        .OnComplete([moving] { --*moving; });
  }
  AudioManager::Instance().PlaySound(AudioName::mission_removed);
  co_await WaitUntil([moving] { return *moving <= 0; });
}

Task UIAchiviment::CheckTrigerNewTask() {
  const AchivimentOpenParams* params = OpenParams();
  if (!params || !params->isTrigerByGuide) co_return;
  AchivimentManager& missions = AchivimentManager::Instance();
  missions.CheckOpenNewTaskOnUIAchiviment();
  // Iterates over a copy, since the manager's list could change during the wait in the body.
  for (const int id : std::vector(missions.NewOpenedTaskList())) {
    const AchivimentTaskBase* task = missions.GetAchivimentTask(id);
    const qint64 left = missions.GetAchivimentTaskCountDown(id);
    const bool known = std::ranges::any_of(taskList_, [id](const auto& cell) { return cell->Id() == id; });
    // A task without an end has `kNoEnd` left, which is not 0 either.
    if (!task || !(left != 0 || task->IsFinished()) || known || !missions.IsTaskVisiable(id)) {
      continue;
    }
    UIAchivimentCell* cell = AddCell(task, true);
    Animator(cell->Ui()).SetTrigger("FadeIn");
    co_await Wait(0.3);
  }
  missions.ClearNewTaskList();
}

// A row reports on every beat while its countdown stays at 0, and the queue is not emptied during
// a refresh, hence the check for duplicates.
void UIAchiviment::OnExpired(UIAchivimentCell* cell) {
  if (std::ranges::find(expiredRemoveList_, cell) == expiredRemoveList_.end()) expiredRemoveList_.push_back(cell);
}

void UIAchiviment::Update() {
  PageBase::Update();
  if (beat_.Tick()) OnTimer();
}

void UIAchiviment::OnTimer() {
  if (!isRrefreshing_) {
    // The queue is emptied before the deletions start. Rows that expire in the loop below are
    // deleted on a later beat.
    for (UIAchivimentCell* cell : std::exchange(expiredRemoveList_, {})) DeleteCell(cell);
  }
  for (std::size_t i = 0; i < taskList_.size(); ++i) taskList_[i]->OnTimer();
}

void UIAchiviment::OnBeginClose() {
  for (const auto& cell : taskList_) cell->OnBeginClose();
  giftTips.SetActive(false);
}

}  // namespace zg
