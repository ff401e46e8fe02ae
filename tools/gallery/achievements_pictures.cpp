/*
 * Registers pictures of the medal, badge and mission pages. All share one saved player,
 * Collector(), and one fixed date, kRound, so that what depends on the calendar looks the same on
 * every run. Most pages are opened directly, while the mission entry needs a level in play. The
 * prop task pages need their task started by an event before they open.
 */
#include "gallery.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/page_params.h"
#include "game/achievements/player_prop_task_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

// The flawless-levels round of the calendar runs.
const QDateTime kRound(QDate(2026, 4, 28), QTime(10, 0), Qt::UTC);

// Builds on the plain level 30 player: With() takes the extra steps that fill the save. The pairs
// are id and count, so {11, 4} gives four of medal 11, the one that UIBadgeShow presents.
SavedState Collector() {
  return PlayerAtLevel(30).With([] {
    UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2);
    for (const auto& [id, count] :
         std::vector<std::pair<int, int>>{{3, 1}, {7, 2}, {11, 4}, {19, 1}, {26, 7}, {33, 1}}) {
      DataManager::Player().AddProp(id, count, PropFrom::Unknown);
    }
  });
}

}  // namespace

ZG_PICTURE(UIMedalNewList, GameOptions{.state = Collector(), .date = kRound}) {
  game.OpenPage("UIMedalNewList", AchivimentOpenParams());
  game.Advance(2);
}

// The mission's entry in the top bar, while a level is played.
ZG_PICTURE(MissionEntryInLevel, GameOptions{.state = Collector(), .date = kRound}) {
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeAnswer();
  game.Advance(2);
}

ZG_PICTURE(UIAchiviment, GameOptions{.state = Collector(), .date = kRound}) {
  // Opened with the in-game form of entry, unlike UIMedalNewList, which takes the default
  // parameters.
  game.OpenPage("UIAchiviment", AchivimentOpenParams(false, false, UIAchivementEnterForm::InGame, false, {}));
  game.Advance(2);
}

ZG_PICTURE(UIBadgeCase, GameOptions{.state = Collector(), .date = kRound}) {
  game.OpenPage("UIBadgeCase");
  game.Advance(1);
}

ZG_PICTURE(UIBadgeCaseNew, GameOptions{.state = Collector(), .date = kRound}) {
  game.OpenPage("UIBadgeCaseNew");
  game.Advance(1);
}

ZG_PICTURE(UIBadgeShow, GameOptions{.state = Collector(), .date = kRound}) {
  // The pointer may be null when the medal is not owned; the page then gets an empty pick time.
  // The 4 passed below repeats the count that Collector() gives for id 11.
  const MedalOwned* medal = AchivimentManager::Instance().GetMedalOwned(11);
  game.OpenPage("UIBadgeShow", UIBadeDetailData{11, {medal ? medal->PickTime : QString()}, "-1", 4, false});
  game.Advance(1);
}

ZG_PICTURE(UIPropConsumeTask, GameOptions{.state = Collector(), .date = kRound}) {
  // The play level is written before the event, so whatever answers the start of the task finds
  // level 40040 in place.
  DataManager::Player().PlayLevel = 40040;
  EventDispatcher::TriggerEvent(EventKey::E_StartPropConsumeTask);
  // One use of the prop after the start, so the task is already running when it is spent.
  DataManager::Player().UseProp(10003, 1);
  game.OpenPage("UIPropConsumeTask");
  game.Advance(1);
}

}  // namespace zg::test

namespace zg::test {

// The task done: its bar full, with its count on the fill.
ZG_PICTURE(UIPropConsumeTaskDone, GameOptions{.state = Collector(), .date = kRound}) {
  // The same start as in UIPropConsumeTask. The progress of 3 is then reported by event, without
  // spending props through UseProp().
  DataManager::Player().PlayLevel = 40040;
  EventDispatcher::TriggerEvent(EventKey::E_StartPropConsumeTask);
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, 10003, 3);  // as three shuffles in a level would
  game.OpenPage("UIPropConsumeTask");
  game.Advance(1);
}

}  // namespace zg::test
