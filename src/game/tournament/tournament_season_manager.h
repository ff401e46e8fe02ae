#pragma once

#include "engine/scene/sprite.h"
#include "game/core/singleton.h"

namespace zg {

/// The tournament seasons and their crowns.
class TournamentSeasonManager : public Singleton<TournamentSeasonManager> {
 public:
  void Init();
  int GetCurSeasonCrownLevel();
  int DoRewardCrownPoint(int points, bool isCompensate);
  [[nodiscard]] int CurSeasonId() const;
  /// The season has news for the profile button.
  [[nodiscard]] bool ShowRedPoint() const;
  /// The current season runs or has ended, so rank rows show the crown points they win.
  [[nodiscard]] bool IsShowingCrownPoints() const { return CurSeasonId() > 0; }
  /// The crown of that level in that season, large for a flight and small for the avatar.
  [[nodiscard]] Sprite GetCrownIcon(int seasonId, int crownLevel) const;
  [[nodiscard]] Sprite GetSmallCrownIcon(int seasonId, int crownLevel) const;
};

}  // namespace zg
