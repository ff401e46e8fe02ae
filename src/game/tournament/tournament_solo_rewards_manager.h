#pragma once

#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/config/tournament_tables.h"

namespace zg {

/// The track of score boxes in a tournament: a score, and the boxes that open at their thresholds.
class TournamentSoloRewardsManager : public Singleton<TournamentSoloRewardsManager> {
 public:
  static constexpr auto kScoreKey = "TournamentSoloRewardsScore";

  void Init();
  void GetMaxScore();
  [[nodiscard]] int MaxScore() const { return maxScore_; }
  [[nodiscard]] int CurrentScore() const;
  void AddScore() const;
  void Reset() const;
  [[nodiscard]] bool ClaimedAllRewards() const { return CurrentScore() >= maxScore_; }
  [[nodiscard]] bool TournamentIsOpening() const;
  /// The box that the score has just reached, if any.
  [[nodiscard]] std::optional<TournamentSoloRewardsConfig> GetCurrentGift() const;
  /// The boxes still ahead, in table order.
  [[nodiscard]] std::vector<TournamentSoloRewardsConfig> GetTheRestGifts() const;

 private:
  std::vector<TournamentSoloRewardsConfig> rows_;
  int maxScore_ = 1;
};

}  // namespace zg
