#pragma once

#include <span>

#include "game/core/singleton.h"
#include "game/data/config/battle_pass_tables.h"

namespace zg {

enum class PropFrom;

/// The player's collection of avatar frames.
class HeadFrameManager : public Singleton<HeadFrameManager> {
 public:
  void Init();
  void ChipTask(const QString& frameId, int chips, PropFrom from);
  /// Puts the frame on the player's avatar.
  void WearHeadFrame(int frameId);
  /// A frame has all its chips and waits to be unlocked.
  [[nodiscard]] bool HasTobeUnlockFrame() const;
  std::span<const HeadFrameConfig> HeadFrameTaskConfigs();
  int GetTargetNumByFrameID(const QString& frameId);
  int GetLeftNumByFrameID(const QString& frameId);
};

}  // namespace zg
