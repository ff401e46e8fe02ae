/*
 * Polls the server clock once a second and runs the action when it is due, setting the next due
 * time first.
 */
#include "game/board/play/reminder.h"

#include "game/core/game_manager.h"

namespace zg {

void Reminder::StartOver() {
  due_ = GameManager::Instance().ServerTime().addSecs(seconds_);
  if (!task_.IsRunning()) task_ = StartTask(this, Watch());
}

Task Reminder::Watch() {
  for (;;) {
    co_await Wait(1);
    if (GameManager::Instance().ServerTime() < due_) continue;
    StartOver();
    action_();
  }
}

}  // namespace zg
