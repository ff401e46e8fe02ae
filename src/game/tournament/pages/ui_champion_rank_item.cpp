/*
 * Fills one row of the rank list from a UserRank, asking the tournament manager what that rank
 * would win. Refresh may run again on the same row: reward cells are kept and reused, and the
 * parts that don't apply are hidden. The player's own row takes its name and avatar from the local
 * account and opens the naming page when clicked.
 */
#include "game/tournament/pages/ui_champion_rank_item.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/host/native_bridge.h"
#include "game/online/account/game_auth_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/ui_prop.h"
#include "game/ui/ui_name.h"

namespace zg {

ZG_REGISTER(UIChampionRankItem)

void UIChampionRankItem::OnCreate() {
  rewardItem.SetActive(false);
  // Cells already placed in the template join the pool; rewardItem is left out because it is the
  // hidden original for cloning.
  for (const Node& child : rewardTrans.Children())
    if (child != rewardItem) rewardGos_.push_back(child);
  if (button) button.OnClick(this, [this] { OnClick(); });
}

void UIChampionRankItem::OnClick() const {
  if (isSelf_) PageManager::Instance().OpenUI(UiName::UI_TOUR_CHOOSE_NAME);
}

// Grows the pool until the index exists, then shows that cell. The caller uses indices from 0
// upwards without gaps.
UIProp* UIChampionRankItem::CellAt(std::size_t index) {
  while (rewardGos_.size() <= index) rewardGos_.push_back(rewardItem.Clone(rewardTrans));
  const Node& cell = rewardGos_[index];
  cell.SetActive(true);
  return cell.GetInChildren<UIProp>();
}

void UIChampionRankItem::Refresh(const UserRank& userRank) {
  row_ = userRank;
  isSelf_ = userRank.uuid == NativeBridge::GetUserId();
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  const int crownPoints = tournament.Rank2VictoryPointReward(userRank.rankNo);
  rewards_ = tournament.Rank2PropRewards(userRank.rankNo);

  name.Set("color", isSelf_ ? selfColor : otherColor);
  // Names come from other players: shown letter for letter, never as markup.
  name.SetText(isSelf_ ? GameAuthManager::Instance().GUserProfile().LocalName() : userRank.name);
  score.SetText(QString::number(userRank.score));
  rankNo.SetText(QString::number(userRank.rankNo));

  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  crown.SetActive(userRank.crownLevel > 0);
  if (userRank.crownLevel > 0) crown.SetSprite(seasons.GetSmallCrownIcon(seasons.CurSeasonId(), userRank.crownLevel));

  headIcon.SetSprite(isSelf_ ? GameAuthManager::Instance().GetSelfHeadIcon()
                             : CommonMethod::LoadHeadIcon(userRank.defaultIcon));
  const Sprite frame = CommonMethod::LoadHeadFrame(userRank.frameId);
  headFrame.SetActive(static_cast<bool>(frame));
  if (frame) headFrame.SetSprite(frame);

  const std::vector<Node> badges = badgeRoot.Children();
  for (const Node& badge : badges) badge.SetActive(false);
  // Ranks are 1-based and the badges 0-based: with three badges, rank 2 shows badges[1] and rank 4
  // shows none.
  if (userRank.rankNo >= 1 && userRank.rankNo <= static_cast<int>(badges.size()))
    badges[userRank.rankNo - 1].SetActive(true);

  const bool showPoints = seasons.IsShowingCrownPoints() && crownPoints > 0;
  std::size_t used = 0;
  // Crown points come first, so they take cell 0 and push the props one place on.
  if (showPoints) CellAt(used++)->ShowProp(PropLocalData(kCrownPointItem, crownPoints));
  for (const PropLocalData& prop : rewards_) CellAt(used++)->ShowProp(prop);
  // Cells left from an earlier, longer reward list are hidden, not destroyed.
  for (std::size_t i = used; i < rewardGos_.size(); ++i) rewardGos_[i].SetActive(false);
  // The width follows the cells in use: three cells at the default 120 give 360.
  rewardTrans.SetWidth(cellWidth * static_cast<float>(used));
}

}  // namespace zg
