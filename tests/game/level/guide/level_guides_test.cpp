/*
 * Plays levels through a driven game and checks when tutorial pages open, what they show and which
 * stored flags they leave behind. Most checks go through PlayLevel, which closes the tutorials
 * that came up, wins the level and returns the pages seen; the rest open pages, trigger events or
 * time a flight themselves. Tutorial flags sit in the DataManager store, the level and the wallet
 * in the player data, so a test builds its GameDriver from a saved state before it touches either.
 * A level must have begun before its pages are looked for.
 */
#include <gmock/gmock.h>

#include "game/board/game_scene_controller.h"
#include "game/board/play_events.h"
#include "game/core/event_dispatcher.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/config/general_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/guide/guide_manager.h"
#include "game/level/guide/ui_guide_prop.h"
#include "game/level/guide/ui_guide_prop_fly.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "guide_steps.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

DataManager& Store() { return DataManager::Instance(); }

/// As the play button does, but without waiting for the board: a tutorial may cover it.
void StartLevel(GameDriver& game, int levelId) {
  DataManager::Player().PlayLevel = levelId;
  GameSceneController::Instance().InitLevel(levelId, !GameDriver::IsOpen("UIGameMenu"), false);
  game.Advance(3);
}

/// The tutorial pages that open while the player plays the level that has begun, each closed by its button.
QStringList PlayLevel(GameDriver& game, BoardPlayer& player) {
  // The pages are looked up once each in this order, so one that opens after its turn would not be
  // noted.
  static const QStringList kPropGuides = {"UIGuideSpyglass", "UIGuideShuffle", "UIGuideHint", "UIGuideBee"};
  // The bee page has no entry, so its text is not compared with an item name.
  static const std::map<QString, int> kPropOfGuide = {
      {"UIGuideSpyglass", 10002}, {"UIGuideShuffle", 10003}, {"UIGuideHint", 10011}};
  QStringList seen;
  // IsOpen only looks and does not wait, so a due tutorial needs this time to open first.
  game.Advance(3);
  for (const QString& page : kPropGuides) {
    if (!GameDriver::IsOpen(page)) continue;
    seen << page;
    game.WaitForPage(page);
    // A prop's tutorial calls it by the name that the shop and the rewards give it.
    if (const auto prop = kPropOfGuide.find(page); prop != kPropOfGuide.end()) {
      // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used where a value is
      // returned, so the pointer is tested again before its name is read.
      const ItemConfig* item = DataManager::Instance().GetItemConfig(prop->second);
      EXPECT_TRUE(item);
      if (item) {
        EXPECT_THAT(StageDriver::VisibleTexts(GameDriver::Find(page)),
                    testing::Contains(LocalLanguage::Item(item->NameId)))
            << page.toStdString();
      }
    }
    game.Tap(page, "Panel/Button");
    game.WaitForPageClosed(page);
    // Then the prop flies into its button, and is gone after 2.4 seconds; what waits in the queue comes after it.
    if (page != "UIGuideBee") EXPECT_TRUE(GameDriver::Find("UIGameMenu", "GuideProp")) << page.toStdString();
    game.Advance(2.5);
  }
  player.WinLevel();
  return seen;
}

// Begins the level itself; the other overload needs one that has already begun, as after GoOn.
QStringList PlayLevel(GameDriver& game, BoardPlayer& player, int levelId) {
  StartLevel(game, levelId);
  return PlayLevel(game, player);
}

// Plays ten levels in a row. Only the first is started directly; GoOn taps through to each next
// one, and the assertion in the loop proves that the level number rose by one.
TEST(LevelGuides, EachPropIsExplainedOnceAtItsLevelAndTheLevelTutorialsThenEnd) {
  GameDriver game(PlayerAtLevel(2).Without("tutorials"));
  BoardPlayer player(game);
  std::map<int, QStringList> shown;
  StartLevel(game, 40001);
  for (int level = 40001; level <= 40010; ++level) {
    ASSERT_EQ(DataManager::Player().PlayLevel, level);
    // Only levels with a tutorial enter the map, so comparing the whole map also proves that the
    // other seven opened none of the four pages.
    if (const QStringList pages = PlayLevel(game, player); !pages.isEmpty()) shown[level] = pages;
    GoOn(game);
  }
  EXPECT_THAT(shown, ElementsAre(std::pair{40002, QStringList{"UIGuideSpyglass"}},
                                 std::pair{40004, QStringList{"UIGuideShuffle"}},
                                 std::pair{40008, QStringList{"UIGuideHint"}}));
  // The fallback is true, so a flag that was never stored would fail here; false has to have been
  // written.
  for (const char* flag : {GuideManager::kSpyglass, GuideManager::kShuffle, GuideManager::kHint}) {
    EXPECT_FALSE(Store().GetBool(flag, true)) << flag;
  }
  EXPECT_FALSE(Store().GetBool(GuideManager::kLevelsActive, true));

  // A replay of a tutorial's level brings it back neither now nor after a restart.
  EXPECT_THAT(PlayLevel(game, player, 40004), IsEmpty());
  game.Restart();
  EXPECT_THAT(PlayLevel(game, player, 40008), IsEmpty());
}

// Lets the tutorial run once undisturbed, then makes it due again under a reward page: it has to
// stay away until the reward is claimed.
TEST(LevelGuides, ALevelTutorialWaitsUntilNothingCoversTheLevelScreen) {
  GameDriver game(PlayerAtLevel(5).Without("tutorials"));
  StartLevel(game, 40004);
  game.WaitForPage("UIGuideShuffle");
  game.Tap("UIGuideShuffle", "Panel/Button");
  game.WaitForPageClosed("UIGuideShuffle");

  // The first showing used the flag up, so it is set again to make the tutorial due a second time.
  Store().SetBool(GuideManager::kShuffle, true);
  game.OpenPage("GameReward", GameRewardParam(ConfigData::GOLD_ID, 5, PropFrom::Unknown));
  // Triggering the event by hand asks for the tutorial while the reward page is on top, without
  // starting another level.
  EventDispatcher::TriggerEvent(EventKey::E_LevelStartAnimFinish);
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("UIGuideShuffle"));
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPage("UIGuideShuffle");
}

// An offer that comes while a prop's tutorial is open waits until the prop has flown into its button.
TEST(LevelGuides, APageQueuedDuringAPropTutorialComesAfterItsFlight) {
  GameDriver game(PlayerAtLevel(9).Without("tutorials"));
  StartLevel(game, 40008);
  game.WaitForPage("UIGuideHint");
  PageManager::Instance().AddOpenTask("GameReward", GameRewardParam(ConfigData::GOLD_ID, 5, PropFrom::Unknown));
  game.Tap("UIGuideHint", "Panel/Button");
  game.WaitForPageClosed("UIGuideHint");

  // The node is fetched before the loop because its handle reads as false once the prop is
  // destroyed, which ends the loop. The bound of 5 seconds keeps a prop that stays from hanging
  // the test.
  const Node prop = GameDriver::Find("UIGameMenu", "GuideProp");
  double flown = 0;
  for (; prop && flown < 5; flown += 0.1) {
    EXPECT_EQ(PageManager::Instance().GetCurrentUIName(), "UIGameMenu") << "after " << flown << " s";
    game.Advance(0.1);
  }
  // A flight of about 2.4 seconds passes; a prop that was never there leaves the sum at 0 and
  // fails.
  EXPECT_GT(flown, 2);
  game.WaitForPage("GameReward");
}

// Three levels in a row: without a bee no page comes, with one bee the page comes, and at the
// level after that it does not come again.
TEST(LevelGuides, TheBeeTutorialComesAtTheFirstLevelStartWithABee) {
  GameDriver game(PlayerAtLevel(12).Without("tutorials"));
  BoardPlayer player(game);
  ASSERT_EQ(DataManager::Player().GetBee(), 0);
  EXPECT_THAT(PlayLevel(game, player, 40011), IsEmpty());

  DataManager::Player().AddProp(ConfigData::BEE_ID, 1, PropFrom::Unknown);
  int refreshes = 0;
  EventDispatcher::AddEventListener(EventKey::E_RefreshPropsActiveState, &game, [&] { ++refreshes; });
  EXPECT_THAT(PlayLevel(game, player, 40012), ElementsAre("UIGuideBee"));
  // This flag runs the other way from the prop flags above: it becomes true once the tutorial has
  // been shown, hence the fallback of false.
  EXPECT_TRUE(Store().GetBool(GuideManager::kBee, false));
  EXPECT_GE(refreshes, 1);
  EXPECT_THAT(PlayLevel(game, player, 40013), IsEmpty());
}

// The same swipe is made twice, first in level 100001, where nothing may open, then in level
// 40029, where the page has to come and use up its flag.
TEST(LevelGuides, TheFirstExtraWordOutsideTheFirstDailyPuzzlePointsAtTheButton) {
  GameDriver game(PlayerAtLevel(30).With([] { Store().SetBool(GuideManager::kExtra, true); }));
  BoardPlayer player(game);
  NativeBridge::SetUserIDGroup(UserIDGroup::U_A);
  player.StartLevel(100001);
  player.SwipeExtraWord();
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("UIGuideExtraWord"));

  player.StartLevel(40029);
  player.SwipeExtraWord();
  game.WaitForPage("UIGuideExtraWord");
  EXPECT_FALSE(Store().GetBool(GuideManager::kExtra, true));
  player.SwipeAnswer();  // the touches reach the board

  // The other group's page leaves it showing; the own one hides it, and closes it when it goes.
  const auto pageEvent = [](auto key, const char* name) { EventDispatcher::TriggerEvent(key, name, nullptr); };
  pageEvent(EventKey::E_PageBeginOpen, UiName::UI_EXTRA_WORD_S1);
  pageEvent(EventKey::E_PageClosed, UiName::UI_EXTRA_WORD_S1);
  EXPECT_TRUE(GameDriver::Find("UIGuideExtraWord").IsActive());
  pageEvent(EventKey::E_PageBeginOpen, UiName::UI_EXTRA_WORD_S);
  // The page is only hidden here and still counts as open; it takes the closing event below to end
  // it.
  EXPECT_FALSE(GameDriver::Find("UIGuideExtraWord").IsActive());
  pageEvent(EventKey::E_PageClosed, UiName::UI_EXTRA_WORD_S);
  game.WaitForPageClosed("UIGuideExtraWord");

  // With its flag used up, a further extra word opens nothing.
  player.SwipeExtraWord();
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("UIGuideExtraWord"));
}

TEST(LevelGuides, APropFliesIntoItsButtonBurstsAndGoes) {
  GameDriver game(PlayerAtLevel(30));
  BoardPlayer player(game);
  player.StartLevel();
  int refreshes = 0;
  EventDispatcher::AddEventListener(EventKey::E_RefreshPropsActiveState, &game, [&] { ++refreshes; });
  const Node fly = ResourcesManager::Instantiate(UIGuideProp::FLY_PROP_PATH, PageManager::Instance().PageRoot());
  const Vec2 button{2, -3};
  fly.Get<UIGuidePropFly>()->ShowProp(button, ConfigData::HINT_ID2);
  EXPECT_EQ(Image(fly.Find("GuideProp")).GetSprite().Source(), Sprite::Load("UI/Prop/10011").Source());

  game.Advance(1.35);
  EXPECT_NEAR((fly.Position() - button).Length(), 0, 0.01);
  EXPECT_FALSE(fly.Find("GuideProp").IsActive());
  // The refresh must not come before the burst, so the count is read on both sides of that moment.
  EXPECT_EQ(refreshes, 0);
  game.Advance(0.15);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(fly.Find("Boom").IsActive());
  game.Advance(1);
  EXPECT_FALSE(fly);
}

}  // namespace
}  // namespace zg::test
