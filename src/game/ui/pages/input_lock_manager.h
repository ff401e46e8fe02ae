#pragma once

#include "game/core/scene_singleton.h"

namespace zg {

/// Counts the input locks and covers the screen with a blocker while there is one. Take locks with `InputLock`.
class InputLockManager : public SceneSingleton<InputLockManager> {
  Q_OBJECT
  ZG_PART(Node, lockPanel)
  ZG_OPTIONAL_PART(Node, refusedMark)  ///< Animator, trigger "Refuse".

 public:
  [[nodiscard]] bool IsLocked() const { return lockTimes_ > 0; }

 private:
  friend class InputLock;
  friend class InputUnlock;

  void OnCreate() override;
  /// The press is held back, and the player is shown so where it was.
  void Refuse(Vec2 position) const;
  void Lock();
  void UnLock();
  void UpdateLockState() { lockPanel.SetActive(IsLocked()); }

  int lockTimes_ = 0;
};

}  // namespace zg
