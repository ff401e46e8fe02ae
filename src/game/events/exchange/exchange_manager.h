#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The exchange of props.
class ExchangeManager : public Singleton<ExchangeManager> {
 public:
  void Init();
};

}  // namespace zg
