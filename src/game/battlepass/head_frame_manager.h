#pragma once

#include <span>

#include "game/core/singleton.h"
#include "game/data/config/battle_pass_tables.h"

namespace zg {

/// The player's collection of avatar frames.
class HeadFrameManager : public Singleton<HeadFrameManager> {
 public:
  void Init();
  std::span<const HeadFrameConfig> HeadFrameTaskConfigs();
};

}  // namespace zg
