#pragma once

#include <span>

#include "game/core/singleton.h"
#include "game/data/config/battle_pass_tables.h"

namespace zg {

/// One avatar icon, and how far the player is with it.
struct HeadIconInfo {
  [[nodiscard]] int CurrentChipCount() const { return 0; }  // PENDING(battlepass)

  int needChipCount = 0;
};

enum class PropFrom;

/// The player's collection of avatar icons.
class HeadIconManager : public Singleton<HeadIconManager> {
 public:
  void Init();
  void GetHeadIconChip(int iconId, int chips, PropFrom from);
  /// An avatar has all its chips and waits to be unlocked.
  [[nodiscard]] bool HaveIconTobeUnlocked() const;
  std::span<const HeadIconConfig> Configs();
  const HeadIconInfo* GetHeadIconInfo(int iconId);
};

}  // namespace zg
