/*
 * Counts locks and shows lockPanel while the count is above zero; a press on the panel moves the
 * optional mark there and triggers it.
 */
#include "game/ui/pages/input_lock_manager.h"

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "engine/widgets/widgets.h"
#include "game/ui/layers.h"

namespace zg {

ZG_REGISTER(InputLockManager)

void InputLockManager::OnCreate() {
  SceneSingleton::OnCreate();
  lockPanel.SetSortingOverride(layer::kInputLock);
  UpdateLockState();
  PointerArea(lockPanel).OnPress(this, [this](const PointerEvent& press) { Refuse(press.position); });
}

void InputLockManager::Refuse(Vec2 position) const {
  if (!refusedMark) return;
  refusedMark.SetPosition(position);
  Animator(refusedMark).SetTrigger("Refuse");
}

void InputLockManager::Lock() {
  ++lockTimes_;
  UpdateLockState();
}

void InputLockManager::UnLock() {
  // With two overlapping locks the first release leaves 1, so the panel stays until the second.
  --lockTimes_;
  UpdateLockState();
}

}  // namespace zg
