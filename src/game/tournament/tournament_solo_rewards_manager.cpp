/*
 * Keeps the table of score boxes in memory and compares it with a score stored in the player's
 * data under `kScoreKey`. `Init` reads the table at once and again when the online database has
 * loaded, so rows and maximum are replaced together. The lookups read the stored score afresh on
 * each call.
 */
#include "game/tournament/tournament_solo_rewards_manager.h"

#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/tournament/championship_manager.h"

namespace zg {

void TournamentSoloRewardsManager::Init() {
  GetMaxScore();
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &TournamentSoloRewardsManager::GetMaxScore);
}

void TournamentSoloRewardsManager::GetMaxScore() {
  rows_ = DataManager::Instance().SelectConfigArrayT<TournamentSoloRewardsConfig>({{"Id", ">=", 0}});
  if (rows_.empty()) {
    Log::Error("no TournamentSoloRewardsConfig");
    // With 1 rather than 0, a score of 0 does not count as all rewards claimed while there are no
    // rows.
    maxScore_ = 1;
    return;
  }
  // The last row gives the maximum, so the table must be in rising order of `levelCount`.
  maxScore_ = rows_.back().levelCount;
}

int TournamentSoloRewardsManager::CurrentScore() const { return DataManager::Instance().GetInt(kScoreKey); }

void TournamentSoloRewardsManager::AddScore() const { DataManager::Instance().SetInt(kScoreKey, CurrentScore() + 1); }

void TournamentSoloRewardsManager::Reset() const { DataManager::Instance().SetInt(kScoreKey, 0); }

bool TournamentSoloRewardsManager::TournamentIsOpening() const {
  return ChampionshipManager::Instance().IsOnProgressing();
}

std::optional<TournamentSoloRewardsConfig> TournamentSoloRewardsManager::GetCurrentGift() const {
  const int score = CurrentScore();
  for (const TournamentSoloRewardsConfig& row : rows_)
    if (row.levelCount == score) return row;
  return std::nullopt;
}

std::vector<TournamentSoloRewardsConfig> TournamentSoloRewardsManager::GetTheRestGifts() const {
  const int score = CurrentScore();
  std::vector<TournamentSoloRewardsConfig> rest;
  // Strictly greater: with thresholds 3, 5 and 8 and a score of 5, only 8 is left, while
  // `GetCurrentGift` gives 5.
  for (const TournamentSoloRewardsConfig& row : rows_)
    if (row.levelCount > score) rest.push_back(row);
  return rest;
}

}  // namespace zg
