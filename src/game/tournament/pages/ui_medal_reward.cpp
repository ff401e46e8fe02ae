#include "game/tournament/pages/ui_medal_reward.h"

#include "engine/scene/register.h"
#include "game/core/local_language.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_tour_reward.h"
#include "game/tournament/tournament_season_manager.h"

namespace zg {
namespace {

constexpr int kRankText = UITourReward::kRankText;

}  // namespace

ZG_REGISTER(UIMedalReward)

void UIMedalReward::OnAwake() {
  OnClick(pageClose, &UIMedalReward::OnPageCloseBtnClicked);
  OnClick(claimBtn, &UIMedalReward::OnClaimBtnClicked);
}

void UIMedalReward::OnBeginOpen(bool /*isBack*/) {
  const ChampionshipManager& tournament = ChampionshipManager::Instance();
  const int rank = tournament.RankNo();
  const int coins = tournament.GetUnClaimedCoinNum();
  const int points = tournament.GetUnClaimedWinPoint();
  rankNum.SetText("#" + QString::number(rank));
  rewardNum.SetText(QString::number(coins));
  winPoitsNum.SetText(QString::number(points));
  rewardDes.SetText(LocalLanguage::Item(kRankText, rank, static_cast<int>(tournament.RankList().size())));
  // Only a running season shows the points, although an ended one not yet completed still takes them.
  const std::optional<TournamentSeasonData>& season = TournamentSeasonManager::Instance().CurSeasonData();
  pointGO.SetActive(season && TournamentSeasonManager::StateOf(*season) == SeasonState::Running);
  goldGO.SetActive(coins > 0);
}

void UIMedalReward::OnPageCloseBtnClicked() { Close(); }

void UIMedalReward::OnClaimBtnClicked() {
  ChampionshipManager::Instance().DoReward([this, owner = WhileOpen()](bool claimed) {
    if (owner.IsAlive() && claimed) Close();
  });
}

}  // namespace zg
