#include "game/home/themes/theme_manager.h"

#include <gmock/gmock.h>

#include "engine/widgets/widgets.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/ui/page_manager.h"
#include "game/ui/widgets/theme_text.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

/// Collects the theme events that it hears.
struct ThemeEvents {
  explicit ThemeEvents(GameDriver& game) {
    EventDispatcher::AddEventListener(EventKey::E_ChangeTheme, &game, [this](int id) { changed.push_back(id); });
    EventDispatcher::AddEventListener(EventKey::E_UnlockTheme, &game, [this](int id) { unlocked.push_back(id); });
  }
  std::vector<int> changed;
  std::vector<int> unlocked;
};

TEST(ThemeManager, AFreshPlayerOwnsTheFirstThemeAndReachesTheOthersByLevel) {
  GameDriver game;
  ThemeManager& themes = ThemeManager::Instance();
  EXPECT_THAT(themes.HasTheme(), testing::ElementsAre(1));
  EXPECT_EQ(UPlayerPrefs::GetString(ThemeManager::PlayerHasTheme), "[1]");
  EXPECT_EQ(themes.CurrentUseThemeID(), 1);

  // A jump over three themes grants all of them and switches once, to the last.
  ThemeEvents events(game);
  DataManager::Player().CurrentLevel = 40060;
  themes.TryUnlockTheme(/*isJump=*/true);
  EXPECT_THAT(themes.HasTheme(), testing::ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(events.unlocked, testing::ElementsAre(2, 3, 4));
  EXPECT_THAT(events.changed, testing::ElementsAre(4));
  EXPECT_EQ(themes.CurrentUseThemeID(), 4);

  // A second grant of an owned theme does nothing at all.
  themes.UnlockTheme(3, /*isJump=*/false);
  EXPECT_THAT(events.unlocked, testing::ElementsAre(2, 3, 4));
  EXPECT_EQ(themes.CurrentUseThemeID(), 4);
  // The same theme again still redraws and tells.
  themes.SetCurrentUseTheme(4, /*switchByUser=*/true);
  EXPECT_THAT(events.changed, testing::ElementsAre(4, 4));
}

TEST(ThemeManager, CountsTheWayToTheNextTheme) {
  GameDriver game(PlayerAtLevel(27));
  const ThemeManager& themes = ThemeManager::Instance();
  struct Case {
    int level;
    ThemeProgress progress;
  };
  // Themes unlock at 40009, 40029 and 40059; the last one at 40999.
  for (const Case& run : {Case{40026, {17, 20, false}}, Case{40029, {20, 20, false}}, Case{40010, {1, 20, false}},
                          Case{41300, {200, 200, true}}}) {
    EXPECT_EQ(themes.ThemeUnlockProgress(run.level), run.progress) << run.level;
  }
  EXPECT_EQ(themes.GetThemeUnlock(40029)->Id, 3);
  EXPECT_EQ(themes.GetThemeUnlock(40030), nullptr);
}

TEST(ThemeManager, APreviewShowsAThemeWithoutSavingIt) {
  GameDriver game(PlayerAtLevel(27));
  ThemeManager& themes = ThemeManager::Instance();
  const int saved = themes.CurrentUseThemeID();
  themes.UpdateTheme(7);
  EXPECT_EQ(themes.CurrentUseTheme().Id, 7);
  EXPECT_EQ(themes.CurrentUseThemeID(), saved);
  themes.UpdateTheme(9999);  // No such theme: the first one stands in.
  EXPECT_EQ(themes.CurrentUseTheme().Id, 1);
}

TEST(ThemeText, ATextWithParametersKeepsThemAcrossAThemeChange) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  PageManager::Instance().ShowToast(50004, "Drei Sterne");
  const Label toast = GameDriver::Find("UIHomePage", "Toast").FindDescendant("Text");
  EXPECT_EQ(toast.Text(), "Drei Sterne");
  ThemeManager::Instance().UpdateTheme(5);
  EXPECT_EQ(toast.Text(), "Drei Sterne");
  EXPECT_EQ(toast.GetColor(), Color::Parse("#FFD98A").value());
}

// Every registration takes a new key, after a restart of the game too.
TEST(ThemeText, EachRegistrationTakesAKeyNeverGivenBefore) {
  GameDriver game(PlayerAtLevel(27));
  game.WaitForPage("UIHomePage");
  const auto key = [] {
    return GameDriver::Find("UIHomePage").FindDescendant("Toast").FindDescendant("Text").Get<ThemeText>()->Key();
  };
  PageManager::Instance().ShowToast(50004, "Drei Sterne");
  const unsigned before = key();
  ASSERT_GT(before, 0U);
  game.Restart();
  game.WaitForPage("UIHomePage");
  PageManager::Instance().ShowToast(50004, "Drei Sterne");
  EXPECT_GT(key(), before);
}

}  // namespace
}  // namespace zg::test
