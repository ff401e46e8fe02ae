/*
 * Chooses the back action by the current page's name: the game page leads to the calendar or home,
 * the calendar leads home, and any other page is closed.
 */
#include "game/ui/top_bar/back_button.h"

#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

void LeaveLevel() {
  // PENDING(ui) the board's report
  PageManager::Instance().BackToHomeUI();
}

void LeaveDailyLevel() {
  PlayerData& player = DataManager::Player();
  // The level in play returns to the player's current level before the calendar opens.
  player.PlayLevel = player.CurrentLevel;
  PageManager::Instance().OpenUI(UiName::UI_DAILY_CALENDAR);
}

}  // namespace

void GoBack() {
  PageManager& pages = PageManager::Instance();
  const QString current = pages.GetCurrentUIName();
  if (current == UiName::UI_GAME_MENU_S) return CommonMethod::IsPlayDailyLevel() ? LeaveDailyLevel() : LeaveLevel();
  if (current == UiName::UI_DAILY_CALENDAR) return pages.BackToHomeUI();
  pages.CloseCurrentPage();
}

}  // namespace zg
