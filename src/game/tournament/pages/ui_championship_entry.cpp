#include "game/tournament/pages/ui_championship_entry.h"

#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {

bool UIChampionshipEntry::IsShown() {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  if (!tournament.IsSystemOpened()) return false;
  if (tournament.IsOnProgressing()) return tournament.IsShowChampion();
  return (tournament.HaveUnClaimedReward() || tournament.HaveClaimedCurChampionReward()) &&
         tournament.GetHoldEntryCountDown() > 0;
}

void UIChampionshipEntry::OnClickEntry() {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  if (!tournament.IsSystemOpened()) return;
  if (tournament.HaveJoinChampion()) {
    PageManager::Instance().OpenUI(UiName::UI_CHAMPION_RANK);
  } else if (tournament.IsOnProgressing()) {
    PageManager::Instance().AddOpenTask(UiName::UI_TOUR_BEGIN, {}, {}, -1);
  }
}

}  // namespace zg
