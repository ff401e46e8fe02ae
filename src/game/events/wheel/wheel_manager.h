#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The lucky wheel.
class WheelManager : public Singleton<WheelManager> {
 public:
  void Init();
  void AddLevelFreeCount(int count);
  /// The wheel is running and the player has reached it.
  [[nodiscard]] bool IsOpen() const;
};

}  // namespace zg
