/*
 * Opens the profile page in a running game and checks its badge cells, then checks the sorting and
 * the "new" mark by calling them directly with made-up medals. The page tests need the home page
 * up first, and they read the cells from the active page object.
 */
#include <gmock/gmock.h>

#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/home/profile/ui_info.h"
#include "game/ui/page_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

// The pick times go in as one string, joined by "&" when there are several. Count and Extral are
// the same for each medal, so they cannot influence the order.
MedalOwned Medal(int id, const QString& pickTimes) {
  return {.Id = id, .Count = 1, .Extral = "0", .PickTime = pickTimes};
}

TEST(Profile, WithoutBadgesShowsNoCellsButTheSeason) {
  GameDriver game(PlayerAtLevel(60));
  game.WaitForPage("UIHomePage");
  game.OpenPage("UIInfo");
  auto* page = PageManager::Instance().GetActivePage<UIInfo>("UIInfo");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Cells().empty());
  EXPECT_TRUE(GameDriver::Find("UIInfo", "No").IsActiveInHierarchy());
  EXPECT_TRUE(GameDriver::Find("UIInfo", "Banner").IsActiveInHierarchy());  // a season always runs
  game.Advance(1.2);
  EXPECT_EQ(Label(GameDriver::Find("UIInfo", "Panel/Number/Level/Text")).Text(), "0");
}

TEST(Profile, OpenedFromTheHomePageShowsTheOwnedBadges) {
  GameDriver game(PlayerAtLevel(60).With([] { DataManager::Player().AddProp(23, 1, PropFrom::Achievement); }));
  game.WaitForPage("UIHomePage");
  game.Tap("UIHomePage", "Panel/Bottom/Root/Info");
  game.WaitForPage("UIInfo");
  auto* page = PageManager::Instance().GetActivePage<UIInfo>("UIInfo");
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->Cells().empty());
  EXPECT_FALSE(GameDriver::Find("UIInfo", "No").IsActiveInHierarchy());

  // The newest badge's cell opens its detail, with the medal's name.
  const Node cell = page->Cells().back().Cell().Find("Normal");
  // The cell may not take a tap the moment its page is open, so the test waits until it does.
  game.WaitUntil([&] { return GameDriver::CanTap(cell); }, "the badge cell");
  game.Tap(cell);
  game.WaitForPage("UIBadgeShow");
  EXPECT_EQ(Label(GameDriver::Find("UIBadgeShow", "Panel/Panel/TextTitle")).Text(), "Festtagsglanz");
}

TEST(Profile, BadgesGoNewestFirstAndStayNewForADay) {
  // Medal 1 was picked again on 06/09, the latest time of all, but its first time, 06/01, counts.
  // So 2 and 4 tie at 06/08 and come before 1 and 3, which tie at 06/01.
  const std::vector<MedalOwned> sorted =
      UIInfo::SortedByNewest({Medal(1, "2026/06/01 10:00:00&2026/06/09 10:00:00"), Medal(2, "2026/06/08 10:00:00"),
                              Medal(3, "2026/06/01 10:00:00"), Medal(4, "2026/06/08 10:00:00")});
  std::vector<int> ids;
  for (const MedalOwned& medal : sorted) ids.push_back(medal.Id);
  // The first pick time is the newest; equal ones keep their order.
  EXPECT_THAT(ids, testing::ElementsAre(2, 4, 1, 3));

  const QDateTime now = UIInfo::ParsePickTime("2026/06/10 10:00:00");
  // The day is an open bound: 23 hours old is new, exactly 24 hours is not. A pick time one hour
  // ahead of the clock still counts as new.
  EXPECT_TRUE(UIInfoCell::IsNew(now.addSecs(-23 * 3600), now));
  EXPECT_FALSE(UIInfoCell::IsNew(now.addSecs(-24 * 3600), now));
  EXPECT_TRUE(UIInfoCell::IsNew(now.addSecs(3600), now));
}

}  // namespace
}  // namespace zg::test
