#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The entry to the running tournament.
class ChampionshipManager : public Singleton<ChampionshipManager> {
 public:
  void Init();
};

}  // namespace zg
