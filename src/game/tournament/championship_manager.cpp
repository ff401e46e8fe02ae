#include "game/tournament/championship_manager.h"

#include <array>

namespace zg {

QString ChampionshipTypeName(ChampionshipType type) {
  constexpr std::array kNames{"WeekendTournament", "BadgeTournament", "WeekTournament"};
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : "UnKnow";
}

// PENDING(tournament)
void ChampionshipManager::Init() {}

// PENDING(tournament)
int ChampionshipManager::ChampId() const { return 0; }
ChampionshipType ChampionshipManager::GetChampionshipType() const { return ChampionshipType::UnKnow; }
bool ChampionshipManager::IsShowChampion() { return false; }
int ChampionshipManager::LocalScore(int /*levelId*/) { return 0; }
int ChampionshipManager::Rank2CoinReward(int /*rank*/) { return 0; }
bool ChampionshipManager::IsSystemOpened() { return false; }
bool ChampionshipManager::IsOnProgressing() { return false; }
int ChampionshipManager::RankNo() const { return 0; }
int ChampionshipManager::ServerScore() const { return 0; }
bool ChampionshipManager::HaveJoinChampion() const { return false; }
bool ChampionshipManager::HaveUnClaimedReward() const { return false; }
void ChampionshipManager::CheckSignUp() {}

// PENDING(tournament)
void ChampionshipManager::OnLogin(const std::optional<ChampionshipUserInfo>& /*userInfo*/,
                                  const std::optional<UnClaimedChampReward>& /*reward*/) {}

}  // namespace zg
