#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Starts each tutorial when it is due.
class GuideManager : public Singleton<GuideManager> {
 public:
  void Init();
  /// Updates the flag "GuideLevelsActive", which ends once the tutorial levels are behind the player.
  void CheckLevelGuidActive();
  /// The rating prompt is due before the next level.
  [[nodiscard]] bool NeedShowRate() const;
};

}  // namespace zg
