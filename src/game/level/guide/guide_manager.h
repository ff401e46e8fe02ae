#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Starts each tutorial when it is due.
class GuideManager : public Singleton<GuideManager> {
 public:
  void Init();
};

}  // namespace zg
