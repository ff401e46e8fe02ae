/*
 * Shows the final rank and the unclaimed award, one cell per prop, and closes once the claim is
 * granted. The cells are clones of a hidden template and are rebuilt on each opening.
 */
#include "game/tournament/pages/ui_tour_reward.h"

#include "engine/scene/register.h"
#include "game/core/local_language.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_champion_rank_item.h"
#include "game/ui/reward/ui_prop.h"

namespace zg {
ZG_REGISTER(UITourReward)

void UITourReward::OnAwake() {
  propUI.SetActive(false);
  OnClick(pageClose, [this] { Close(); });
  OnClick(claimBtn, &UITourReward::OnClaimBtnClicked);
}

void UITourReward::OnBeginOpen(bool /*isBack*/) {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  const int rank = tournament.RankNo();
  rankNum.SetText("#" + QString::number(rank));
  rewardDes.SetText(LocalLanguage::Item(kRankText, rank, static_cast<int>(tournament.RankList().size())));
  // Cells of an earlier opening go first; otherwise the old award would stand beside the new one.
  for (const Node& cell : uIProps_) cell.DestroyImmediate();
  uIProps_.clear();
  std::vector<PropLocalData> props = tournament.GetUnClaimedPropReward();
  // Crown points are kept apart from the props, so they are appended as one more prop and drawn by
  // the same loop. Zero points add no cell.
  if (const int points = tournament.GetUnClaimedWinPoint(); points > 0)
    props.emplace_back(UIChampionRankItem::kCrownPointItem, points);
  for (const PropLocalData& prop : props) {
    const Node cell = propUI.Clone(propUI.Parent());
    // The template was switched off in OnAwake, so its clone has to be switched on.
    cell.SetActive(true);
    if (auto* shown = cell.GetInChildren<UIProp>()) shown->ShowProp(prop);
    uIProps_.push_back(cell);
  }
}

// A refused claim leaves the page open, so the player can try again.
void UITourReward::OnClaimBtnClicked() {
  ChampionshipManager::Instance().DoReward([this, owner = WhileOpen()](bool claimed) {
    // The answer may come after the page has closed, so the owner is checked before the page is
    // touched.
    if (owner.IsAlive() && claimed) Close();
  });
}

}  // namespace zg
