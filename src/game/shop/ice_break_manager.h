#pragma once

#include <QString>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/shop_tables.h"

namespace zg {

/// Offers the packs for a first purchase: each row once, at its level, to a player short of coins.
class IceBreakManager : public Singleton<IceBreakManager> {
 public:
  static constexpr auto kShownKey = "IceBreakBundle";

  void Init();
  /// `levelId` is the level's id. At a level start only a player short of coins is offered the pack.
  void ShowIceBreakBundle(bool isLevelStart, int levelId);
  /// Takes the record of the cloud copy.
  void SyncFirebaseIcebreakFlag(const QString& flag);

 private:
  /// Never offered again, on this device or another.
  void Record(const IceBreakConfig& row);

  std::vector<int> showedIds;
  std::vector<IceBreakConfig> iceBreakConfigs;
};

}  // namespace zg
