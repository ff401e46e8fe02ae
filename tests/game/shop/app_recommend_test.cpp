/*
 * Opens the page of recommended apps, scrolls its list down and up again, and compares the rows on
 * the page with the rows reported to analytics. The reports are read back from the game's reported
 * rows, and the opened link from the journal.
 */
#include <gmock/gmock.h>

#include "game/shop/apps/ui_app_recommend.h"
#include "game/ui/page_manager.h"
#include "platform/journal.h"
#include "support/reports.h"

namespace zg::test {
namespace {

constexpr auto kPage = "UIAppRecommend";

// Keeps the reports of this page whose action is 1, in order of arrival. A row without one of
// these fields gets a default that fails the test instead of throwing.
std::vector<QString> ShownRows(GameDriver& game) {
  std::vector<QString> names;
  for (const Json& row : ReportedRows(game, "Pageshow")) {
    if (row.value("Page", "") == "AppRecommend" && row.value("Pageaction", 0) == 1) {
      names.push_back(QString::fromStdString(row.value("appRecommend", "")));
    }
  }
  return names;
}

TEST(AppRecommend, VisibleAndroidRowsShowAndABannerOpensItsLinkAndReportsEachSightOnce) {
  GameDriver game(PlayerAtLevel(20));
  const Node page = game.OpenPage(kPage);
  auto* recommend = PageManager::Instance().GetActivePage<UIAppRecommend>(kPage);
  std::vector<QString> names;
  for (const auto& row : recommend->Shown()) names.push_back(row.ProductName);
  EXPECT_THAT(names, testing::ElementsAre("Kreuzwortkiste", "Zahlenturm", "Farbfluss", "Wortwelle"));
  // The window holds three banners. Only a move of the list reports what lies wholly inside it; rows sent in one
  // frame arrive in any order.
  EXPECT_FLOAT_EQ(recommend->MaskHeight(), 70 + 3 * (260 + 32));
  // Time alone passes here, so a report at this point could only come from opening the page.
  game.Advance(1);
  EXPECT_THAT(ShownRows(game), testing::IsEmpty());

  const Node last = GameDriver::Find(kPage, "Content").Children().back();
  game.ScrollIntoView(last);
  game.Advance(1);
  // Going back brings the first rows into view a second time; the exact match below fails if one
  // of them is reported twice.
  game.ScrollIntoView(GameDriver::Find(kPage, "Content").Children().front());
  game.Advance(1);
  EXPECT_THAT(ShownRows(game), testing::UnorderedElementsAre("Kreuzwortkiste", "Zahlenturm", "Farbfluss", "Wortwelle"));

  game.TapWhenReady(GameDriver::Find(kPage, "Content").Children().front());
  const std::vector<Json> links = Journal::Read("link");
  ASSERT_FALSE(links.empty());
  EXPECT_EQ(links.back()["url"], "https://apps.plinthop.example/kreuzwortkiste");
}

}  // namespace
}  // namespace zg::test
