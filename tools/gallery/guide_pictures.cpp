/*
 * Registers pictures of the tutorials. Those tied to a level are brought up by the game itself,
 * from a save in which the tutorial is still pending. ShowLevelGuide() starts that level and waits
 * for the page. Others are opened directly by name, with no time advanced after it.
 */
#include "gallery.h"
#include "game/board/game_scene_controller.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/guide/guide_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

/// Starts a level as the play button does, and waits for its tutorial.
void ShowLevelGuide(GameDriver& game, int levelId, const QString& page) {
  // Set before InitLevel(), so that the player data and the board agree on the level while it is
  // built.
  DataManager::Player().PlayLevel = levelId;
  GameSceneController::Instance().InitLevel(levelId, true, false);
  game.WaitForPage(page);
  game.Advance(0.8);
}

// Leaves one tutorial to come by writing its flag. Which value means pending depends on the flag:
// false for kBee and kDailyFinished, true for kExtra. The pointer is kept in the lambda, so pass a
// constant that outlives the state.
SavedState Pending(int level, const char* flag, bool value) {
  return PlayerAtLevel(level).With([flag, value] { DataManager::Instance().SetBool(flag, value); });
}

}  // namespace

// A new player with no save: the first level and its tutorial come without being started here.
ZG_PICTURE(UIGuideSwipe, GameOptions{}) {
  game.WaitForPage("UIGuideSwipe");
  game.Advance(0.8);
}

ZG_PICTURE(UIGuideSwipeWort, GameOptions{}) {
  BoardPlayer player(game);
  game.WaitForPage("UIGuideSwipe");
  player.SwipeWord("FINGER");
  // The second word appears some time after the first is swiped, so the wait is for its node.
  game.WaitUntil([] { return GameDriver::Find("UIGuideSwipe", "Word2").IsActiveInHierarchy(); });
  game.Advance(0.8);
}

// Without "tutorials" the save does not count them as seen. The level id is 40000 plus the level,
// so level 2 plays 40002.
ZG_PICTURE(UIGuideSpyglass, PlayerAtLevel(2).Without("tutorials")) { ShowLevelGuide(game, 40002, "UIGuideSpyglass"); }

ZG_PICTURE(UIGuideShuffle, PlayerAtLevel(4).Without("tutorials")) { ShowLevelGuide(game, 40004, "UIGuideShuffle"); }

ZG_PICTURE(UIGuideShuffleFly, PlayerAtLevel(4).Without("tutorials")) {
  ShowLevelGuide(game, 40004, "UIGuideShuffle");
  game.Tap("UIGuideShuffle", "Panel/Button");
  // Half a second after the tap, while the flight is under way.
  game.Advance(0.5);
}

ZG_PICTURE(UIGuideHint, PlayerAtLevel(8).Without("tutorials")) { ShowLevelGuide(game, 40008, "UIGuideHint"); }

// The bees are added on top of the flag: With() can be chained on the state that Pending()
// returns.
ZG_PICTURE(UIGuideBee, Pending(12, GuideManager::kBee, false).With([] {
  DataManager::Player().AddProp(ConfigData::BEE_ID, 2, PropFrom::Unknown);
})) {
  ShowLevelGuide(game, 40011, "UIGuideBee");
}

// This tutorial is set off by finding an extra word and not by starting the level, so
// ShowLevelGuide() does not serve here.
ZG_PICTURE(UIGuideExtraWord, Pending(30, GuideManager::kExtra, true)) {
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeExtraWord();
  game.WaitForPage("UIGuideExtraWord");
  game.Advance(0.8);
}

ZG_PICTURE(UIGuideShop, PlayerAtLevel(30)) {
  // The page is opened over a running level, so the board lies behind it.
  BoardPlayer player(game);
  player.StartLevel();
  game.OpenPage("UIGuideShop");
}

ZG_PICTURE(UIGuideDailyLevel, Pending(30, GuideManager::kDailyFinished, false)) {
  ShowLevelGuide(game, GuideManager::kFirstDailyLevel, "UIGuideDailyLevel");
}

// The daily tutorial keeps its step in the save; a stored 3 makes it go on from there.
ZG_PICTURE(UIGuideDailyLevelStep3, Pending(30, GuideManager::kDailyFinished, false).With([] {
  DataManager::Instance().SetInt(GuideManager::kDailyStep, 3);
})) {
  ShowLevelGuide(game, GuideManager::kFirstDailyLevel, "UIGuideDailyLevel");
}

// These pages are opened by name at level 30, without the events that lead to them in play.
ZG_PICTURE(UIGuideTourStart, PlayerAtLevel(30)) { game.OpenPage("UIGuideTourStart"); }
ZG_PICTURE(UIGuideTourCup, PlayerAtLevel(30)) { game.OpenPage("UIGuideTourCup"); }
ZG_PICTURE(UIGuideTourChangeName, PlayerAtLevel(30)) { game.OpenPage("UIGuideTourChangeName"); }
ZG_PICTURE(UIGuideInfoChangeName, PlayerAtLevel(30)) { game.OpenPage("UIGuideInfoChangeName"); }
ZG_PICTURE(UIGuideRankList, PlayerAtLevel(30)) { game.OpenPage("UIGuideRankList"); }
ZG_PICTURE(UIGuideTourLeaderboardBtn, PlayerAtLevel(30)) { game.OpenPage("UIGuideTourLeaderboardBtn"); }
ZG_PICTURE(UIGuideAchievement, PlayerAtLevel(30)) { game.OpenPage("UIGuideAchievement"); }

}  // namespace zg::test
