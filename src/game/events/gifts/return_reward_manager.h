#pragma once

#include <optional>

#include "game/core/singleton.h"
#include "game/data/config/daily_tables.h"

namespace zg {

/// The gift for a player who comes back.
class ReturnRewardManager : public Singleton<ReturnRewardManager> {
 public:
  void Init();
  /// The gift that waits for the player now, if any.
  [[nodiscard]] std::optional<ReturnRewardConfig> GetCanReceiveConfig() const;
};

}  // namespace zg
