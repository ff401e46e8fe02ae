#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The chain of tasks for using props.
class PlayerPropTaskManager : public Singleton<PlayerPropTaskManager> {
 public:
  void Init();
};

}  // namespace zg
