#pragma once

#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/ad_tables.h"

namespace zg {

/// The recommended apps.
class AppRecommendManager : public Singleton<AppRecommendManager> {
 public:
  void Init();
  /// The apps to recommend on this device; none hides the home page's button.
  [[nodiscard]] std::vector<AppRecommendConfig> GetRecommendItems() const;
};

}  // namespace zg
