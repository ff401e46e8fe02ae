#pragma once

#include "engine/scene/component.h"

namespace zg {

class InputLockManager;

/// Blocks player input while it lives. Locks nest. A lock that outlasts a function is a `std::optional` member.
class InputLock {
 public:
  InputLock();
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;
  ~InputLock();

 private:
  Ref<InputLockManager> manager_;
};

/// Lifts one lock while it lives, so that the player can answer a page in the middle of a locked sequence.
class InputUnlock {
 public:
  InputUnlock();
  InputUnlock(const InputUnlock&) = delete;
  InputUnlock& operator=(const InputUnlock&) = delete;
  ~InputUnlock();

 private:
  Ref<InputLockManager> manager_;
};

}  // namespace zg
