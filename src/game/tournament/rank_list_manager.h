#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The level, badge and friends rank lists.
class RankListManager : public Singleton<RankListManager> {
 public:
  void Init();
};

}  // namespace zg
