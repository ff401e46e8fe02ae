#include "game/ui/pages/input_lock_manager.h"

#include "engine/scene/register.h"
#include "game/ui/layers.h"

namespace zg {

ZG_REGISTER(InputLockManager)

void InputLockManager::OnCreate() {
  SceneSingleton::OnCreate();
  lockPanel.SetSortingOverride(layer::kInputLock);
  UpdateLockState();
}

void InputLockManager::Lock() {
  ++lockTimes_;
  UpdateLockState();
}

void InputLockManager::UnLock() {
  --lockTimes_;
  UpdateLockState();
}

}  // namespace zg
