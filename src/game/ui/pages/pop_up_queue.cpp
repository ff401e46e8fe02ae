#include "game/ui/pages/pop_up_queue.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/core/log.h"
#include "game/ui/page_manager.h"
#include "game/ui/pages/page_factory.h"

namespace zg {
namespace {

constexpr double kPollSeconds = 0.2;
/// How long the player's last press or release keeps a pop-up back: what a tap asked for begins in that time, and a
/// swipe that follows another is not cut into.
constexpr double kSettleSeconds = 0.5;

// A pop-up never cuts into what the player is doing: a press held down, or a tap or swipe that has just ended and
// whose answer is under way.
bool IsBusy() { return Scene::IsPointerHeld() || Scene::SecondsSincePointer() < kSettleSeconds; }

void Refuse(const QString& reason, const OpenTask& task) {
  Log::Error(Format("AddOpenTask failed: {0} , open task name = {1}", reason, task.pageName));
}

}  // namespace

void PopUpQueue::Add(OpenTask task) {
  const std::optional<UISystemConfig> row = PageFactory::GetPageConfig(task.pageName);
  if (!row) return Refuse("No such page", task);
  if (row->CloseOtherPage) return Refuse("Should Add level 2 UI", task);
  if (task.wantRootFullPageName.isEmpty()) {
    const PageBase* fullPage = pages_.GetCurrentFullPage();
    if (!fullPage) return Refuse("No current full page", task);
    task.wantRootFullPageName = fullPage->Name();
  }
  if (std::ranges::count(waiting_, task.pageName, &OpenTask::pageName) > 0) return;

  if (task.priority == OpenTask::kRowPriority) task.priority = row->Priority;
  waiting_.push_back(std::move(task));
  Start();
}

void PopUpQueue::Start() {
  if (!runner_.IsRunning()) runner_ = StartTask(this, PopTask());
}

void PopUpQueue::Answered(const QString& pageName) {
  std::erase_if(waiting_, [&pageName](const OpenTask& task) {
    return task.pageName == pageName && !task.openParams.has_value();
  });
}

PopUpHold PopUpQueue::Hold() {
  auto token = std::make_shared<const int>(0);
  std::erase_if(holds_, [](const std::weak_ptr<const int>& hold) { return hold.expired(); });
  holds_.emplace_back(token);
  return PopUpHold(std::move(token));
}

bool PopUpQueue::IsHeld() const {
  return std::ranges::any_of(holds_, [](const std::weak_ptr<const int>& hold) { return !hold.expired(); });
}

Task PopUpQueue::PopTask() {
  while (Next(pages_.GetCurrentFullPage())) {
    co_await EndOfFrame();
    const OpenTask* next = Next(pages_.GetCurrentFullPage());
    if (!next || !pages_.IsFullPageAlone() || IsHeld() || IsBusy()) {
      co_await Wait(kPollSeconds);
      continue;
    }
    const OpenTask task = *next;  // The page may queue others as it opens.
    pages_.OpenUI(task.pageName, task.openParams);
    std::erase_if(waiting_, [&task](const OpenTask& other) { return other.pageName == task.pageName; });
  }
}

bool PopUpQueue::IsWaiting() const { return Next(pages_.GetCurrentFullPage()) != nullptr; }

const OpenTask* PopUpQueue::Next(const PageBase* fullPage) const {
  if (!fullPage) return nullptr;
  const OpenTask* next = nullptr;
  for (const OpenTask& task : waiting_) {
    if (task.wantRootFullPageName == fullPage->Name() && (!next || task.priority < next->priority)) next = &task;
  }
  return next;
}

}  // namespace zg
