#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The recommended apps.
class AppRecommendManager : public Singleton<AppRecommendManager> {
 public:
  void Init();
};

}  // namespace zg
