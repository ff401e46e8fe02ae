/*
 * Checks the theme page, its tiles and the theme preview, from the button on the home page to the
 * theme in use. The tests read the tiles from the active page object and compare them with what
 * ThemeManager holds. ThemeManager keeps two values apart: the theme shown now and the id that is
 * saved. Picking a tile has to change the saved id, while a preview changes just the theme shown.
 */
#include <gmock/gmock.h>

#include "engine/widgets/widgets.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/themes/theme_manager.h"
#include "game/home/themes/ui_theme_choose.h"
#include "game/home/themes/ui_theme_item.h"
#include "game/home/themes/ui_theme_preview.h"
#include "game/ui/page_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kFirstMonth = 201;
constexpr int kEndless = 100;
constexpr int kPassTheme = 301;

// UITheme has to be the active page. Hidden items are left out, so the result is what a player
// sees, in order.
std::vector<int> TileIds() {
  auto* page = PageManager::Instance().GetActivePage<UIThemeChoose>("UITheme");
  std::vector<int> ids;
  for (UIThemeItem* item : page->Items()) {
    if (item->node().IsActiveInHierarchy()) ids.push_back(item->ThemeId());
  }
  return ids;
}

// Counts through all items, the hidden ones too. An index taken from TileIds fits here as long as
// no hidden item comes before the tile.
Node Tile(int index) {
  auto* page = PageManager::Instance().GetActivePage<UIThemeChoose>("UITheme");
  return page->Items().at(index)->node();
}

// The looks a player unlocks and picks are the "Motive" on the way to them and on their page; "Thema" is left to the
// level's topic.
TEST(ThemePage, IsCalledMotiveOnItsButtonAndItsPage) {
  GameDriver game(PlayerAtLevel(35));
  game.WaitForPage("UIHomePage");
  EXPECT_THAT(GameDriver::VisibleTexts(GameDriver::Find("UIHomePage", "ThemeButton")), testing::Contains("Motive"));
  game.Tap("UIHomePage", "ThemeButton");
  const QStringList page = GameDriver::VisibleTexts(game.WaitForPage("UITheme"));
  EXPECT_THAT(page, testing::Contains("Motive"));
  // The shortened word catches "Thema" as well as "Themen". The comparison minds upper and lower
  // case.
  for (const QString& text : page) EXPECT_FALSE(text.contains("Them")) << text.toStdString();
}

TEST(ThemePage, ListsOwnedDailyAndEndlessThemesFirstThenEveryNormalOneAndMore) {
  GameDriver game(PlayerAtLevel(35).With([] {
    ThemeManager::Instance().UnlockTheme(kFirstMonth, /*isJump=*/true);
    ThemeManager::Instance().UnlockTheme(kEndless, /*isJump=*/true);
  }));
  game.WaitForPage("UIHomePage");
  game.Tap("UIHomePage", "ThemeButton");
  game.WaitForPage("UITheme");

  // Taken from the manager, so the test keeps working when normal themes are added. The page then
  // ends with one more tile, whose id -1 belongs to no theme.
  const std::vector<int> normal = ThemeManager::Instance().GetNormalLevelThemeIDs();
  std::vector<int> expected{kFirstMonth, kEndless};
  expected.insert(expected.end(), normal.begin(), normal.end());
  expected.push_back(-1);
  EXPECT_EQ(TileIds(), expected);

  // Level 35 has passed the first three themes: the fourth is on its way, and only it shows a bar.
  for (size_t i = 2; i < expected.size(); ++i) {
    // Level 35 has the id 40034. Theme 3 unlocks at 40029 and theme 4 at 40059, so 4 is the next
    // one. The loop starts at 2 to pass over the two granted themes in front.
    const bool next = expected[i] == 4;
    EXPECT_EQ(Tile(static_cast<int>(i)).FindDescendant("Progress").IsActiveInHierarchy(), next) << expected[i];
  }
}

TEST(ThemePage, AnOwnedTilePutsItsThemeInUseAndALockedOneTakesNoTap) {
  GameDriver game(PlayerAtLevel(35));
  game.WaitForPage("UIHomePage");
  game.Tap("UIHomePage", "ThemeButton");
  game.WaitForPage("UITheme");
  std::vector<int> changes;
  // Registered once the page is open, so that theme changes during the start are not collected.
  EventDispatcher::AddEventListener(EventKey::E_ChangeTheme, &game, [&changes](int id) { changes.push_back(id); });

  const std::vector<int> ids = TileIds();
  // The tile's position is looked up by theme id, as other tiles may stand in front of it.
  const auto locked = std::ranges::find(ids, 4) - ids.begin();
  EXPECT_FALSE(GameDriver::CanTap(Tile(static_cast<int>(locked)).FindDescendant("Owned")));
  EXPECT_TRUE(changes.empty());

  const auto first = std::ranges::find(ids, 1) - ids.begin();
  const Node owned = Tile(static_cast<int>(first)).FindDescendant("Owned");
  game.WaitUntil([&] { return GameDriver::CanTap(owned); }, "the owned tile");
  game.Tap(owned);
  // Picking a theme closes the page without a tap on a close button.
  game.WaitForPageClosed("UITheme");
  EXPECT_EQ(ThemeManager::Instance().CurrentUseThemeID(), 1);
  // One tap tells of the change exactly once.
  EXPECT_THAT(changes, testing::ElementsAre(1));

  // The choice outlasts a restart, although a later theme has been reached.
  game.Restart();
  game.WaitForPage("UIHomePage");
  // The level alone would point to theme 3, the last one reached at 40034, so 1 shows that the
  // saved choice wins.
  EXPECT_EQ(ThemeManager::Instance().CurrentUseThemeID(), 1);
  EXPECT_EQ(ThemeManager::Instance().CurrentUseTheme().Id, 1);
}

TEST(ThemePreview, AnyCloseBringsTheSavedThemeBack) {
  GameDriver game(PlayerAtLevel(35));
  game.WaitForPage("UIHomePage");
  const int saved = ThemeManager::Instance().CurrentUseThemeID();

  game.OpenPage("UIThemePreview", UIThemePreviewParam{.themeID = kPassTheme, .tips = "Neu im Pass"});
  EXPECT_EQ(ThemeManager::Instance().CurrentUseTheme().Id, kPassTheme);
  // The preview changes the theme shown but leaves the saved id alone, and that id is what closing
  // goes back to.
  EXPECT_EQ(ThemeManager::Instance().CurrentUseThemeID(), saved);
  EXPECT_TRUE(GameDriver::Shows("Neu im Pass"));
  game.Tap("UIThemePreview", "DoneButton");
  game.WaitForPageClosed("UIThemePreview");
  EXPECT_EQ(ThemeManager::Instance().CurrentUseTheme().Id, saved);

  // Closed by the way home instead of its button: the same.
  game.OpenPage("UIThemePreview", UIThemePreviewParam{.themeID = kPassTheme, .tips = {}});
  // Closes the page without the button, so the way back to the saved theme cannot hang on the
  // button's handler.
  PageManager::Instance().CloseCurrentPage();
  game.WaitForPageClosed("UIThemePreview");
  EXPECT_EQ(ThemeManager::Instance().CurrentUseTheme().Id, saved);
}

}  // namespace
}  // namespace zg::test
