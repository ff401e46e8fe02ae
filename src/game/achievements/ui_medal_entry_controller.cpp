/*
 * Passes the achievement system's start and shutdown events on to the entry set through SetEntry,
 * and listens only while enabled.
 */
#include "game/achievements/ui_medal_entry_controller.h"

#include "game/achievements/ui_achiviment_entry.h"
#include "game/core/event_dispatcher.h"

namespace zg {

void UIMedalEntryController::SetEntry(UIAchivimentEntry* entry) { entry_ = entry; }

void UIMedalEntryController::SetAchievementState() {
  // Events that arrive before an entry is set have no effect.
  if (entry_) entry_->RefreshAchiviment();
}

void UIMedalEntryController::OnEnable() {
  // Owns both listeners, so resetting it in OnDisable ends them together.
  listening_ = std::make_unique<Mortal>();
  const Owner owner(listening_.get());
  EventDispatcher::AddEventListener(EventKey::E_AchivimentSystemInitOk, owner, [this] { SetAchievementState(); });
  EventDispatcher::AddEventListener(EventKey::E_AchivimentSystemShutDown, owner, [this] { SetAchievementState(); });
}

void UIMedalEntryController::OnDisable() { listening_.reset(); }

}  // namespace zg
