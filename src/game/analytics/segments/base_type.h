#pragma once

#include "engine/base/lifetime.h"
#include "game/analytics/player_tag.h"

namespace zg {

/// The stored code of a segment's state.
enum class FSMState { WaitForAF = 2001, Campaign = 2002, Highiap = 2003, Userfree = 2004, UserPay = 2005 };

/// A state of the segmentation. Its life ends when it is left, and so do its listeners and timers; asking the manager
/// for a change is therefore the last thing that a state's function does.
class BaseType : public Mortal {
 public:
  virtual ~BaseType() = default;

  [[nodiscard]] virtual FSMState GetCurrentFsmState() const = 0;
  [[nodiscard]] virtual PlayerTag GetUserType() const = 0;

  virtual void Enter() = 0;
  /// In place of `Enter`, after a restart. It raises and reports nothing.
  virtual void Load() {}
  /// Looks whether it is time for another segment.
  virtual void Trigger() = 0;
};

}  // namespace zg
