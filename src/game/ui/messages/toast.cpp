/*
 * Queues messages and shows them through one task that runs until the queue is empty. `showing_`
 * holds the message on screen and also tells `ShowMessage` that a task is already at work.
 */
#include "game/ui/messages/toast.h"

#include "engine/scene/register.h"
#include "game/ui/layers.h"

namespace zg {
namespace {

constexpr double kHideAnimationDuration = 1;

}  // namespace

ZG_REGISTER(Toast)

void Toast::OnCreate() {
  SceneSingleton::OnCreate();
  background.SetSortingOverride(aboveLaunchScreen ? layer::kLaunchToast : layer::kToast);
  HideToast();
}

void Toast::ShowMessage(const QString& message, float duration) {
  if (showing_ && showing_->message == message) return;
  if (!queue_.empty() && queue_.front().message == message) return;
  queue_.push_back({message, duration});
  if (!showing_) StartTask(ShowToastTask());
}

void Toast::HideToast() {
  messageText.SetText({});
  background.SetActive(false);
}

Task Toast::ShowToastTask() {
  while (!queue_.empty()) {
    const ToastInfo toast = queue_.front();
    queue_.pop_front();
    showing_ = toast;
    background.SetActive(true);
    messageText.SetText(toast.message);
    animator.SetBool("show", true);
    co_await Wait(toast.duration);
    animator.SetBool("show", false);
    // The text stays during the hide animation, so a toast of 2.5 seconds takes up 3.5 in all.
    co_await Wait(kHideAnimationDuration);
    // The next message is taken without a wait in between, so the task ends only with an empty
    // queue.
    showing_.reset();
    HideToast();
  }
}

}  // namespace zg
