#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The shop's catalogue, and the granting of what is bought.
class ShopManager : public Singleton<ShopManager> {
 public:
  void Init();
};

}  // namespace zg
