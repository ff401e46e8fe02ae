#include "game/tournament/pages/ui_championship_entry.h"

#include "engine/scene/register.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {

ZG_REGISTER(UIChampionshipEntry)

void UIChampionshipEntry::OnCreate() {
  EventDispatcher::AddEventListener(EventKey::E_TourCreate, this, [this] { Refresh(); });
  EventDispatcher::AddEventListener(EventKey::E_AchivimentSystemInitOk, this, [this] { Refresh(); });
  EventDispatcher::AddEventListener(EventKey::E_AchivimentRewarded, this, [this](int) { Refresh(); });
}

void UIChampionshipEntry::Refresh() {
  node().SetActive(false);
  countDownText->Hide();
  rankText.SetActive(false);
  if (bg) bg.SetActive(false);
  if (endText) endText.SetActive(false);
  if (!IsShown()) return;

  ChampionshipManager& tournament = ChampionshipManager::Instance();
  node().SetActive(true);
  ShowCountDown();
  // Without a room there is no rank yet; a finished tournament keeps the rank it ended with.
  if (tournament.IsOnProgressing() && !tournament.HaveJoinChampion()) return;
  rankText.SetText("#" + QString::number(tournament.GetRankNo()));
  rankText.SetActive(true);
}

void UIChampionshipEntry::ShowCountDown() const {
  if (bg) bg.SetActive(true);
  countDownText->Show(static_cast<int>(ChampionshipManager::Instance().GetLeftTime2Ending()));
}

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
