#pragma once

#include <memory>

#include "game/analytics/player_tag.h"
#include "game/core/singleton.h"

namespace zg {

class BaseType;

/// Sorts the player into a segment: by the install's campaign at first, then by levels, days and purchases.
class UserTypeManager : public Singleton<UserTypeManager> {
 public:
  void Init();

  /// `unknown` before `Init`, and `campaign` while a new install waits for its attribution.
  [[nodiscard]] PlayerTag GetUserTag() const;

  /// Any tag of a paying player leads to the band of what the player has spent. `isSyncFirebase` says that the change
  /// comes from the cloud copy, and so is not written back to it.
  void ChangeType(PlayerTag nextState, bool isSyncFirebase = false);

 private:
  void Enter(const std::shared_ptr<BaseType>& state);
  void Trigger();

  /// None before `Init`, and for a stored code that names no state.
  std::shared_ptr<BaseType> currentType_;
};

}  // namespace zg
