#pragma once

#include <span>

#include "game/core/singleton.h"
#include "game/data/config/battle_pass_tables.h"

namespace zg {

enum class PropFrom;

/// The player's collection of avatar icons.
class HeadIconManager : public Singleton<HeadIconManager> {
 public:
  void Init();
  void GetHeadIconChip(int iconId, int chips, PropFrom from);
  std::span<const HeadIconConfig> Configs();
};

}  // namespace zg
