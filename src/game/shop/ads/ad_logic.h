#pragma once

#include "engine/base/lifetime.h"
#include "game/data/config/ad_tables.h"

namespace zg {

/// Base of the six rules: the configuration row of the player's segment, or the built-in defaults.
class ADLogic : public Mortal {
 public:
  virtual ~ADLogic() = default;
  virtual void Init() {}
  virtual void RefreshConfig(const ADConfig& row) = 0;
};

}  // namespace zg
