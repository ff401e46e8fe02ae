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
  const auto describe = [this, rank](std::size_t players) {
    rewardDes.SetText(LocalLanguage::Item(kRankText, rank, static_cast<int>(players)));
  };
  describe(tournament.RankList().size());
  // The page may come before the room's list does (the badge-mission page asks for it as it queues this page): the
  // count of players follows when the list arrives.
  if (tournament.RankList().empty()) {
    ChampionshipManager::Instance().RequireRankList([describe, owner = WhileOpen()](const std::vector<UserRank>& list) {
      if (owner.IsAlive() && !list.empty()) describe(list.size());
    });
  }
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
