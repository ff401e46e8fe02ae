/*
 * Each constructor's call is undone by its destructor on the same manager, which keeps the lock
 * count balanced; without a manager nothing happens.
 */
#include "game/ui/input_lock.h"

#include "game/ui/pages/input_lock_manager.h"

namespace zg {

InputLock::InputLock() : manager_(InputLockManager::Existing()) {
  if (manager_) manager_->Lock();
}

InputLock::~InputLock() {
  if (manager_) manager_->UnLock();
}

InputUnlock::InputUnlock() : manager_(InputLockManager::Existing()) {
  if (manager_) manager_->UnLock();
}

InputUnlock::~InputUnlock() {
  if (manager_) manager_->Lock();
}

}  // namespace zg
