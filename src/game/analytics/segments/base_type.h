#pragma once

#include "game/analytics/player_tag.h"

namespace zg {

class UserTypeManager;

/// The stored code of a segment's state. The state before the start of segmentation has none (0).
enum class FSMState { WaitForAF = 2001, Campaign = 2002, Highiap = 2003, Userfree = 2004, UserPay = 2005 };

/// A state of the segmentation. The manager keeps a state that it has left until the next change, so a state that asks
/// for a change may still finish its own function; asking is the last thing that it does.
class BaseType {
 public:
  BaseType() = default;
  BaseType(const BaseType&) = delete;
  BaseType& operator=(const BaseType&) = delete;
  virtual ~BaseType() = default;

  /// In place of `Enter`, after a restart: nothing is stored, raised or reported.
  virtual void Load() {}
  virtual void SetLastState(FSMState state) { lastState = state; }
  /// Stores the state's code, so that the next start restores it.
  virtual void Enter();
  [[nodiscard]] virtual PlayerTag GetUserType() const { return PlayerTag::unknown; }
  [[nodiscard]] virtual FSMState GetCurrentFsmState() const { return currentFsmState; }
  /// Looks whether it is time for another segment.
  virtual void Trigger() {}
  virtual void UserPay() {}
  /// A new main level was reached.
  virtual void ArchiveLevel() {}
  /// Gives back what the state holds: listeners, timers.
  virtual void Leave() {}

  void SetTypeManager(UserTypeManager* manager) { typeManager = manager; }

 protected:
  FSMState lastState{};
  FSMState currentFsmState{};
  UserTypeManager* typeManager = nullptr;
};

/// The state before `UserTypeManager::Init`, and that of a stored code that names no state. It never changes by itself.
class UnknowTypeState final : public BaseType {};

}  // namespace zg
