#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Shows interstitials, banners and rewarded videos under the advertising rules.
class ADManager : public Singleton<ADManager> {
 public:
  void Init();
  void SetBannerActive(bool active);
  [[nodiscard]] int VideoWatchedToday() const;
  [[nodiscard]] int InterShowedToday() const;
};

}  // namespace zg
