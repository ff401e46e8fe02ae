#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The one entry to the cloud copy of the player's progress.
class FirebaseSyncManager : public Singleton<FirebaseSyncManager> {
 public:
  void Init();
  void StartUp();
};

}  // namespace zg
