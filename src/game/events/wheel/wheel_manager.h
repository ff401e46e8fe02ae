#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The lucky wheel.
class WheelManager : public Singleton<WheelManager> {
 public:
  void Init();
  void AddLevelFreeCount(int count);
};

}  // namespace zg
