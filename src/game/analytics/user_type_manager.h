#pragma once

#include <memory>

#include "game/analytics/player_tag.h"
#include "game/core/singleton.h"

namespace zg {

class BaseType;

/// Sorts the player into a segment: by the install's campaign at first, then by levels, days and purchases.
class UserTypeManager : public Singleton<UserTypeManager> {
 public:
  /// Preference key: the code of the state to restore at the next start.
  static constexpr auto kStateKey = "CurrentTypeState";

  UserTypeManager();
  ~UserTypeManager() override;

  void Init();

  /// `unknown` before `Init`, and `campaign` while a new install waits for its attribution.
  [[nodiscard]] PlayerTag GetUserTag() const;

  /// Any tag of a paying player leads to the band of what the player has spent. `isSyncFirebase` says that the change
  /// comes from the cloud copy, and so is not written back to it. A change to the tag held enters its state again.
  void ChangeType(PlayerTag nextState, bool isSyncFirebase = false);

  /// A new main level: the state notes it and looks whether to change. Both flags are ignored.
  void OnMaxMainLevelChange(bool pReachNewLevelByRemoteData, bool pReachNewLevelByCompensate);

 private:
  std::unique_ptr<BaseType> currentType;
  /// The state left last. A state may ask for the change and then return, so it lives until the next change.
  std::unique_ptr<BaseType> leftType_;
};

}  // namespace zg
