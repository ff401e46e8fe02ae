#pragma once

#include <QString>

#include "game/core/singleton.h"
#include "game/data/championship_records.h"

namespace zg {

enum class ChampionshipType { WeekendTournament = 0, BadgeTournament = 1, WeekTournament = 2, UnKnow = 1000 };

/// The member's name, as the reports carry it.
QString ChampionshipTypeName(ChampionshipType type);

/// The entry to the running tournament.
class ChampionshipManager : public Singleton<ChampionshipManager> {
 public:
  void Init();
  [[nodiscard]] int ChampId() const;
  [[nodiscard]] ChampionshipType GetChampionshipType() const;
  void OnLogin(const std::optional<ChampionshipUserInfo>& userInfo, const std::optional<UnClaimedChampReward>& reward);
  bool IsShowChampion();
  /// An active tournament, and the player has reached its level.
  bool IsSystemOpened();
  /// The active tournament is in its running phase.
  bool IsOnProgressing();
  /// The player's rank and score in it, or 0.
  [[nodiscard]] int RankNo() const;
  [[nodiscard]] int ServerScore() const;
  [[nodiscard]] bool HaveJoinChampion() const;
  /// An award of a finished tournament waits to be claimed on the rank page.
  [[nodiscard]] bool HaveUnClaimedReward() const;
  int LocalScore(int levelId);
  /// Joins a room when the active tournament allows it now; the badge tournament needs a finished badge mission.
  void CheckSignUp();
  /// The coins among the prizes of a rank of the tournament that has ended.
  int Rank2CoinReward(int rank);
};

}  // namespace zg
