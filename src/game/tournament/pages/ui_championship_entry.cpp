/*
 * Decides whether the tournament button stands on the home page and what it shows. Refresh hides
 * everything and then reveals parts as the manager's answers allow, while IsShown gives the same
 * verdict without touching the widget. A click leads to the rank page or to the invitation,
 * depending on whether the player has joined.
 */
#include "game/tournament/pages/ui_championship_entry.h"

#include <utility>

#include "engine/scene/register.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {

ZG_REGISTER(UIChampionshipEntry)

void UIChampionshipEntry::Refresh() {
  // The flag is set as it is read, so repeated refreshes, including those from these listeners,
  // don't register again.
  if (!std::exchange(isInit_, true)) {
    EventDispatcher::AddEventListener(EventKey::E_TourCreate, this, [this] { Refresh(); });
    EventDispatcher::AddEventListener(EventKey::E_AchivimentSystemInitOk, this, [this] { Refresh(); });
    EventDispatcher::AddEventListener(EventKey::E_AchivimentRewarded, this, [this](int) { Refresh(); });
  }
  // All parts are hidden first, so that each early return below leaves a consistent state.
  if (champButton) champButton.SetActive(false);
  countDownText->Hide();
  if (endText) endText.SetActive(false);
  rankText.SetActive(false);
  node().SetActive(false);
  if (bg) bg.SetActive(false);

  ChampionshipManager& tournament = ChampionshipManager::Instance();
  if (!tournament.IsSystemOpened()) return;
  if (tournament.IsOnProgressing()) {
    if (!tournament.IsShowChampion()) return;
    ShowButton();
    ShowCountDown();
    // A player not yet in a room has no rank, so the button and the countdown stand alone.
    if (!tournament.HaveJoinChampion()) return;
  } else {
    // After the end the entry needs an award, waiting or claimed, and also time left in the hold
    // delay.
    if (!tournament.HaveUnClaimedReward() && !tournament.HaveClaimedCurChampionReward()) return;
    if (tournament.GetHoldEntryCountDown() <= 0) return;
    ShowButton();
    // After the end no time is left, so the countdown shows its finish text at once.
    ShowCountDown();
  }
  rankText.SetText(QString::number(tournament.GetRankNo()));
  rankText.SetActive(true);
}

void UIChampionshipEntry::ShowButton() const {
  node().SetActive(true);
  if (champButton) champButton.SetActive(true);
  champid.SetText(QString::number(ChampionshipManager::Instance().ChampId()));
}

void UIChampionshipEntry::ShowCountDown() const {
  countDownText->Show(static_cast<int>(ChampionshipManager::Instance().GetLeftTime2Ending()), {});
  if (bg) bg.SetActive(true);
}

// Repeats the visibility conditions of Refresh; a change to one must be made in the other.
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
  // Tested before the running phase, so a player who joined can still reach the ranks after the
  // end. One who didn't join gets no page then.
  if (tournament.HaveJoinChampion()) {
    PageManager::Instance().OpenUI(UiName::UI_CHAMPION_RANK);
  } else if (tournament.IsOnProgressing()) {
    PageManager::Instance().AddOpenTask(UiName::UI_TOUR_BEGIN, {}, {}, -1);
  }
}

}  // namespace zg
