#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The gift for a player who comes back.
class ReturnRewardManager : public Singleton<ReturnRewardManager> {
 public:
  void Init();
};

}  // namespace zg
