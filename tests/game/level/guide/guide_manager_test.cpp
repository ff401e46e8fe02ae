/*
 * Checks when the one-time tutorials and the rating prompt come up and what they leave behind.
 * Flags in the data manager decide what may still be shown: a test sets them in the saved state,
 * starts the game, then fires an event or wins a level. It waits for the page, reads the flag
 * again and closes the page by a tap. The last test opens its page directly and checks only its
 * geometry and its button.
 */
#include "game/level/guide/guide_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/ui/page_manager.h"
#include "guide_steps.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

DataManager& Store() { return DataManager::Instance(); }

TEST(GuideManager, TheRatingPromptBecomesDueAfterARateLevelUntilThePlayerWentToTheStore) {
  struct Case {
    int level;
    bool wentToStore;
    bool due;
  };
  // The three cases differ from each other in one condition at a time: a rate level, a level that
  // is none, and a rate level after the player has been to the store.
  for (const Case& run : {Case{40019, false, true}, Case{40018, false, false}, Case{40019, true, false}}) {
    // Level ids start at 40000 for level 1, so 40019 needs a player at level 20. Each round starts
    // its own game from a fresh state.
    GameDriver game(PlayerAtLevel(run.level - 40000 + 1).With([&] {
      Store().SetBool(GuideManager::kRateGotoStore, run.wentToStore);
    }));
    BoardPlayer player(game);
    player.StartLevel(run.level);
    // Starting the level is not enough: the prompt becomes due only with the win.
    EXPECT_FALSE(GuideManager::Instance().NeedShowRate());
    player.WinLevel();
    EXPECT_EQ(GuideManager::Instance().NeedShowRate(), run.due) << run.level << ' ' << run.wentToStore;

    // The next-level button leads on, through the prompt when it is due.
    GoOn(game);
    if (run.due) {
      game.WaitForPage("Rate");
      game.Tap("Rate", "Star0");
      game.Tap("Rate", "RateButton");
    }
    player.WaitUntilPlayable();
    // The way through the prompt must end on the same next level as the way without it.
    EXPECT_EQ(DataManager::Player().PlayLevel, run.level + 1);
  }
}

TEST(GuideManager, TheFirstInterstitialMakesTheShopTutorialDue) {
  GameDriver game(PlayerAtLevel(30).With([] { Store().SetBool(GuideManager::kInterShowed, false); }));
  BoardPlayer player(game);
  player.StartLevel();
  // The event is fired by hand in place of a real advertisement.
  EventDispatcher::TriggerEvent(EventKey::E_ADInterStartShow, true);
  // The default is the opposite of the expected value, here and in the other flag checks, so a
  // flag that was never stored fails the test.
  EXPECT_TRUE(Store().GetBool(GuideManager::kShopCanShow, false));
  EXPECT_TRUE(Store().GetBool(GuideManager::kInterShowed, false));

  GuideManager::Instance().TryShowShopGuide();
  game.WaitForPage("UIGuideShop");
  // Showing the page uses up the permission that the event gave.
  EXPECT_FALSE(Store().GetBool(GuideManager::kShopCanShow, true));
  game.Tap("UIGuideShop", "Panel/Button");
  game.WaitForPageClosed("UIGuideShop");
}

TEST(GuideManager, TheRenameTutorialsShowTheirRowOnceAndLeadOn) {
  // All three flags are set before the game starts, so one run can show the three tutorials in
  // turn.
  GameDriver game(PlayerAtLevel(30).With([] {
    Store().SetBool(GuideManager::kTourChangeName, true);
    Store().SetBool(GuideManager::kInfoChangeName, true);
    Store().SetBool(GuideManager::kTourCup, true);
  }));
  game.WaitForPage("UIHomePage");
  EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_CHANGENAME);
  game.WaitForPage("UIGuideTourChangeName");
  EXPECT_FALSE(Store().GetBool(GuideManager::kTourChangeName, true));
  // The row shows the player's own local name with a score of 0, and its gold group stays hidden.
  EXPECT_EQ(GameDriver::TextOf("UIGuideTourChangeName", "Panel/Onlyme/Text"), "0");
  EXPECT_EQ(GameDriver::TextOf("UIGuideTourChangeName", "Panel/Onlyme/RoleMe/Text"),
            GameAuthManager::Instance().GUserProfile().LocalName());
  EXPECT_FALSE(GameDriver::Find("UIGuideTourChangeName", "Panel/Onlyme/RewardMe/GoldGroup").IsActive());
  game.Tap("UIGuideTourChangeName", "Panel/Onlyme");
  game.WaitForPageClosed("UIGuideTourChangeName");
  // The name page has to be closed before the next event, so that the following tutorial starts
  // from the home page again.
  game.Tap("UITourChooseName", "CloseButton");  // each leads on to the name page
  game.WaitForPageClosed("UITourChooseName");

  EventDispatcher::TriggerEvent(EventKey::E_GUIDE_INFO_CHANGENAME);
  game.WaitForPage("UIGuideInfoChangeName");
  EXPECT_FALSE(Store().GetBool(GuideManager::kInfoChangeName, true));
  game.Tap("UIGuideInfoChangeName", "Panel/NameBtn");
  game.WaitForPageClosed("UIGuideInfoChangeName");
  game.Tap("UITourChooseName", "CloseButton");  // each leads on to the name page
  game.WaitForPageClosed("UITourChooseName");

  EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_CUP);
  game.WaitForPage("UIGuideTourCup");
  game.Tap("UIGuideTourCup", "Panel/Button");
  game.WaitForPageClosed("UIGuideTourCup");

  // Each listener ends with its first firing.
  for (const auto key :
       {EventKey::E_GUIDE_TOUR_CHANGENAME, EventKey::E_GUIDE_INFO_CHANGENAME, EventKey::E_GUIDE_TOUR_CUP}) {
    // Fires all three events a second time. The pages must stay closed, which the two seconds
    // below give them time to disprove.
    EventDispatcher::TriggerEvent(key);
  }
  game.Advance(2);
  for (const char* page : {"UIGuideTourChangeName", "UIGuideInfoChangeName", "UIGuideTourCup"}) {
    EXPECT_FALSE(GameDriver::IsOpen(page)) << page;
  }
}

TEST(GuideManager, TheTournamentStartWaitsForTheHomePage) {
  GameDriver game(PlayerAtLevel(30).With([] { Store().SetBool(GuideManager::kTourStart, true); }));
  BoardPlayer player(game);
  player.StartLevel();
  // On the board the event opens nothing within two seconds. It must not use up the tutorial
  // either, because a second firing on the home page has to bring it.
  EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_START);
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("UIGuideTourStart"));

  PageManager::Instance().BackToHomeUI();
  game.WaitForPage("UIHomePage");
  EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_START);
  game.WaitForPage("UIGuideTourStart");
  EXPECT_FALSE(Store().GetBool(GuideManager::kTourStart, true));
  game.Tap("UIGuideTourStart", "Panel/Shadow/Button");
  game.WaitForPageClosed("UIGuideTourStart");
}

TEST(GuideManager, TheAchievementTutorialFramesTheMissionEntryAndClosesOnItsButton) {
  GameDriver game(PlayerAtLevel(30));
  game.WaitForPage("UIHomePage");
  game.OpenPage("UIGuideAchievement");
  game.WaitForPage("UIGuideAchievement");
  // The two nodes belong to different pages, so their positions are compared directly: the hole
  // has to lie on the entry it frames.
  const Vec2 hole = GameDriver::Find("UIGuideAchievement", "Panel/Shadow").Position();
  const Vec2 entry = GameDriver::Find("UIHomePage", "Panel/Right/AchivimentRoot").Position();
  EXPECT_NEAR(hole.x, entry.x, 0.01);
  EXPECT_NEAR(hole.y, entry.y, 0.01);
  // The entry stands at the right edge; the words below it stay on the screen all the same.
  const Node tip =
      GameDriver::Find("UIGuideAchievement", "Panel/Shadow/Button").Parent().Parent();  // card, column, button
  // The ends of the card lie half its width to either side of its origin.
  const float half = tip.Size().x / 2;
  const float edge = Scene::Size().x / 2;
  // Each end goes from the card's space to the world and then to the root's, so that it is
  // measured in the same units as the screen edge, which lies half the scene's width from the
  // middle.
  EXPECT_GE(Scene::Root().ToLocal(tip.ToWorld({-half, 0})).x, -edge);
  EXPECT_LE(Scene::Root().ToLocal(tip.ToWorld({half, 0})).x, edge);
  game.Tap("UIGuideAchievement", "Panel/Shadow/Button");
  game.WaitForPageClosed("UIGuideAchievement");
}

}  // namespace
}  // namespace zg::test
