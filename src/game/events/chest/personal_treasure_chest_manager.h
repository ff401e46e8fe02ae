#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The personal treasure chest.
class PersonalTreasureChestManager : public Singleton<PersonalTreasureChestManager> {
 public:
  void Init();
};

}  // namespace zg
