#pragma once

#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/ad_tables.h"

namespace zg {

/// The other games that the game recommends, by the player's segment.
class AppRecommendManager : public Singleton<AppRecommendManager> {
 public:
  void Init();
  /// The visible rows whose tags list the player's segment, in table order.
  [[nodiscard]] std::vector<AppRecommendConfig> GetRecommendItems() const;

 private:
  void Load();

  std::vector<AppRecommendConfig> configs;
};

}  // namespace zg
