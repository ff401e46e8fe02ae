#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "app/stand_ins.h"
#include "backend/state/social_network.h"
#include "backend/tournament/rank_values.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/tournament/rank/rank_list_manager.h"
#include "game/tournament/rank/ui_rank_item.h"
#include "game/tournament/rank/ui_rank_list.h"
#include "game/ui/page_manager.h"
#include "platform/settings.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr auto kPage = "UIRankList";

UIRankList* Page() { return dynamic_cast<UIRankList*>(PageManager::Instance().GetPage(kPage)); }
ScrollView Rows() { return GameDriver::Find(kPage, "Rows"); }
bool Shows(const QString& name) { return GameDriver::Find(kPage, name).IsActive(); }

/// The rows shown, from the top.
std::vector<UIRankItem*> ShownRows() {
  std::vector<UIRankItem*> rows;
  for (const Node& cell : Rows().Content().Children())
    if (auto* row = cell.GetInChildren<UIRankItem>(); row && cell.IsActive()) rows.push_back(row);
  return rows;
}

/// The rows in view, from the top.
std::vector<UIRankItem*> VisibleRows() {
  const float top = Rows().Offset();
  const float bottom = top + Rows().Value("height").toFloat();
  std::vector<UIRankItem*> rows = ShownRows();
  std::erase_if(rows, [&](UIRankItem* row) {
    const float y = row->node().Value("y").toFloat();
    return y + row->node().Value("height").toFloat() <= top || y >= bottom;
  });
  return rows;
}

UIRankItem* SelfRow() { return GameDriver::Find(kPage, "SelfRow").GetInChildren<UIRankItem>(); }

std::size_t Calls(GameDriver& game, const char* endpoint) { return game.Backend().Requests(endpoint).size(); }

/// Waits out the loading notice, which stays at least a second.
void WaitForList(GameDriver& game) {
  game.WaitUntil([] { return Page() && !Shows("Loading") && Page()->IsOpened(); }, "the list", 10);
  game.Step();
}

void SwipeTypes(GameDriver& game, float units) {
  const Vec2 middle = StageDriver::Middle(GameDriver::Find(kPage, "TypeScroll"));
  game.Swipe({middle, middle + Vec2{units / 2, 0}, middle + Vec2{units, 0}});
  game.Advance(0.5);
}

SavedState BeforeTheTutorial() {
  return PlayerAtLevel(60).With([] { DataManager::Instance().SetBool(GuideManager::kRankList, true); });
}

TEST(UIRankList, BrowsesTheLevelAndBadgeListsFromTheHomeEntry) {
  GameDriver game(BeforeTheTutorial());
  game.Backend().RecordRequests();
  game.WaitForPage("UIHomePage");
  const QStringList entry =
      GameDriver::VisibleTexts(GameDriver::Find("UIHomePage", "Panel/Bottom/Root/RankListButton"));
  game.Tap("UIHomePage", "Panel/Bottom/Root/RankListButton");
  game.WaitForPage(kPage);
  EXPECT_THAT(entry, testing::ElementsAre(GameDriver::TextOf(kPage, "Title")));  // the page has its entry's name
  EXPECT_TRUE(Shows("Loading"));
  game.Advance(0.4);
  EXPECT_TRUE(Shows("Loading")) << "the list has come, but the notice stays a second";

  // The tutorial comes once, over the first list.
  game.WaitForPage("UIGuideRankList");
  game.Tap("UIGuideRankList", "Button");
  game.WaitForPageClosed("UIGuideRankList");
  EXPECT_FALSE(DataManager::Instance().GetBool(GuideManager::kRankList, true));

  std::vector<UIRankItem*> rows = VisibleRows();
  ASSERT_GE(rows.size(), 5);
  EXPECT_EQ(rows[0]->ItemData()->rank, 1);
  EXPECT_TRUE(rows[0]->node().Find("Rank1").IsActive());
  EXPECT_FALSE(rows[0]->node().Find("RankText").IsActive());
  EXPECT_EQ(Label(rows[3]->node().Find("RankText")).Text(), "4");
  EXPECT_TRUE(rows[3]->node().Find("LevelIcon").IsActive());
  ASSERT_TRUE(Shows("SelfRow"));
  EXPECT_EQ(Label(SelfRow()->node().Find("Name")).Text(), "YOU") << "a player without a name";
  EXPECT_EQ(Label(SelfRow()->node().Find("Score")).Text(), "60");
  EXPECT_TRUE(SelfRow()->node().Find("BackgroundSelf").IsActive());
  EXPECT_EQ(SelfRow()->ItemData()->rank, Page()->ShownList()->dataSelf->rank);

  // Scrolling brings rows further down into view.
  const ScrollView view = Rows();
  const Vec2 middle = StageDriver::Middle(view);
  game.Swipe({middle, middle + Vec2{0, 2}, middle + Vec2{0, 4}});
  game.WaitUntil([&] { return !view.IsMoving(); }, "the list to rest");
  EXPECT_GT(view.Offset(), 0);
  EXPECT_GT(VisibleRows().front()->ItemData()->rank, 3);

  // The player's country, then the world again from the cache after the loading second.
  game.Tap(kPage, "Local");
  WaitForList(game);
  ASSERT_EQ(Calls(game, "getLevelAndMasterLevel"), 2);
  EXPECT_EQ(backend::Parse(game.Backend().Requests("getLevelAndMasterLevel").back().body)["region"], "DE");
  EXPECT_EQ(view.Offset(), 0) << "a new list starts at the top";
  game.Tap(kPage, "Global");
  game.Advance(0.5);
  EXPECT_TRUE(Shows("Loading"));
  WaitForList(game);
  EXPECT_EQ(Calls(game, "getLevelAndMasterLevel"), 2);
  EXPECT_EQ(VisibleRows().front()->ItemData()->rank, 1);

  // A swipe to the left brings the badge list; on the badge list it glides back.
  SwipeTypes(game, -2.5F);
  EXPECT_EQ(Page()->CurrentRankTypeIndex(), 1);
  WaitForList(game);
  EXPECT_EQ(Calls(game, "getMedalPersonalMedal"), 1);
  EXPECT_TRUE(VisibleRows().front()->node().Find("BadgeIcon").IsActive());
  EXPECT_FALSE(VisibleRows().front()->node().Find("LevelIcon").IsActive());
  EXPECT_FALSE(Shows("NextType"));
  SwipeTypes(game, -2.5F);
  EXPECT_EQ(Page()->CurrentRankTypeIndex(), 1);
  EXPECT_NEAR(ScrollView(GameDriver::Find(kPage, "TypeScroll")).NormalizedPosition(), 1, 0.01);

  game.Tap(kPage, "LastType");
  WaitForList(game);
  EXPECT_EQ(Page()->CurrentRankTypeIndex(), 0);
  EXPECT_TRUE(Toggle(GameDriver::Find(kPage, "Personal")).IsOn());

  game.Tap(kPage, "Friend");
  game.Advance(0.2);
  EXPECT_TRUE(Shows("NotLoginFacebook"));
  EXPECT_FALSE(Rows().IsActive());
}

TEST(UIRankList, OfflineTheNoticeReplacesTheList) {
  {
    GameDriver game(GameOptions{.state = PlayerAtLevel(60), .offline = true});
    game.Tap("UIHomePage", "Panel/Bottom/Root/RankListButton");
    game.WaitForPage("UIWindowTips");
    EXPECT_FALSE(GameDriver::IsOpen(kPage)) << "without the server's configuration the lists stay closed";
  }
  GameDriver game(PlayerAtLevel(60));
  game.Backend().RecordRequests();
  game.SetOffline(true);
  game.Tap("UIHomePage", "Panel/Bottom/Root/RankListButton");
  game.WaitForPage(kPage);
  game.Advance(1.5);
  EXPECT_TRUE(Shows("NoNetwork"));
  EXPECT_FALSE(Shows("SelfRow"));
  EXPECT_FALSE(Rows().IsActive());
  EXPECT_EQ(Calls(game, "getLevelAndMasterLevel"), 0);
}

TEST(UIRankList, ShowsTheFriendsWhoPlayWithTheirPlainNames) {
  GameDriver game(PlayerAtLevel(60));
  backend::Database database(game.Backend().DataDir());
  const std::string anna = backend::SocialNetwork(database).Create("Anna", kTestPassword, game.Backend().Time()).userId;
  backend::RankValues(database).Update("anna-device",
                                       {{0, "<b>Anna</b>"}, {1, "3"}, {2, anna}, {4, "75"}, {5, "12"}, {7, "AT"}});

  game.GetStandIns().socialLogin->SetAccount("Jonas", kTestPassword);
  FbManager::Instance().Login();
  game.WaitUntil([] { return !UPlayerPrefs::GetString("FbFriendsId").isEmpty(); }, "the friends");
  game.Advance(1);  // the upload of the player's Facebook id

  game.OpenPage(kPage);
  WaitForList(game);
  game.Tap(kPage, "Friend");
  WaitForList(game);
  const std::vector<UIRankItem*> rows = VisibleRows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(Label(rows[0]->node().Find("Name")).Text(), "<b>Anna</b>") << "letter for letter";
  EXPECT_EQ(rows[0]->ItemData()->score, 75);
  EXPECT_EQ(Label(rows[1]->node().Find("Name")).Text(), "Jonas");
  ASSERT_TRUE(Shows("SelfRow"));
  EXPECT_EQ(SelfRow()->ItemData()->rank, 2);

  // Friends in the player's country only: Anna plays in Austria.
  game.Tap(kPage, "Local");
  WaitForList(game);
  ASSERT_EQ(VisibleRows().size(), 1);
  EXPECT_EQ(VisibleRows().front()->ItemData()->userName, "Jonas");
}

TEST(UIRankItem, FetchesPicturesFromTheGamesOwnServerOnly) {
  const Settings before = Settings::Current();
  Settings::Current() = Settings();
  Settings::Current().UseServer("http://127.0.0.1:8080");
  const std::vector<std::pair<QString, QString>> cases = {
      {"", ""},
      {"http://127.0.0.1:8080/graph/42", "http://127.0.0.1:8080/graph/42/picture?g&width=120&height=120"},
      {"HTTP://127.0.0.1:8080/ranks/rivals/1", "http://127.0.0.1:8080/ranks/rivals/1/picture?g&width=120&height=120"},
      {"https://example.org/u/7", ""},
      {"http://127.0.0.1:8081/graph/42", ""},
      {"https://127.0.0.1:8080/graph/42", ""},
      {"http://127.0.0.1/graph/42", ""},
      {"http://127.0.0.1:8080@example.org/u/7", ""},
      {"http://user@127.0.0.1:8080/graph/42", ""},
      {"http://127.0.0.1.example.org:8080/u/7", ""},
      {"file:///etc/passwd", ""},
      {"ftp://127.0.0.1:8080/a", ""},
      {"javascript:alert(1)", ""},
      {"qrc:/Assets/Bundles/kit/art/star.svg", ""},
      {"http:///no-host", ""},
      {"/graph/42", ""},
  };
  for (const auto& [address, expected] : cases)
    EXPECT_EQ(UIRankItem::PictureAddress(address), expected) << address.toStdString();

  Settings::Current().graphUrl = "https://social.example:8443/graph/";
  EXPECT_EQ(UIRankItem::PictureAddress("https://social.example:8443/graph/42"),
            "https://social.example:8443/graph/42/picture?g&width=120&height=120");
  Settings::Current() = before;
}

TEST(UIRankItem, AnotherPlayersPictureFromAStrangersServerLeavesTheBuiltInAvatar) {
  QTemporaryDir elsewhere;
  backend::Server stranger(elsewhere.path().toStdString());
  stranger.RecordRequests();
  GameDriver game(PlayerAtLevel(60));
  {
    backend::Database database(game.Backend().DataDir());
    backend::RankValues(database).Update(
        "lea-device", {{0, "Lea"}, {1, "4"}, {4, "2000"}, {8, stranger.Url() + "/ranks/rivals/00000000000000aa"}});
  }
  game.Backend().RecordRequests();
  game.OpenPage(kPage);
  WaitForList(game);
  const std::vector<UIRankItem*> rows = VisibleRows();
  const auto lea = std::ranges::find_if(rows, [](UIRankItem* row) { return row->ItemData()->userName == "Lea"; });
  ASSERT_NE(lea, rows.end());
  EXPECT_EQ((*lea)->ItemData()->score, 1000) << "no more than the game's levels";
  game.WaitUntil([&] { return !game.Backend().Requests("/picture").empty(); }, "the rivals' photos");
  game.Advance(2);
  EXPECT_TRUE(stranger.Requests().empty()) << "nothing was fetched from the stranger's server";
}

TEST(UIRankItem, APictureThatComesLateNeverLandsOnARowFilledAnew) {
  GameDriver game(PlayerAtLevel(60));
  game.Backend().faults().Set(backend::Fault::Slow, "/ranks/rivals/");
  game.OpenPage(kPage);
  WaitForList(game);
  const std::vector<UIRankItem*> first = ShownRows();
  const auto withPicture =
      std::ranges::count_if(first, [](UIRankItem* row) { return !row->ItemData()->headIconURL.isEmpty(); });
  ASSERT_GT(withPicture, 0) << "some rivals have photos";

  // The badge list fills the same rows with other players; then the photos of the level list arrive.
  game.Tap(kPage, "NextType");
  WaitForList(game);
  ASSERT_EQ(Page()->CurrentRankTypeIndex(), 1);
  game.Backend().faults().Clear();
  game.Advance(1);
  int pictures = 0;
  for (UIRankItem* row : ShownRows()) {
    const bool picture = Image(row->node().Find("HeadIcon")).GetSprite().Source().startsWith("data:");
    EXPECT_EQ(picture, !row->ItemData()->headIconURL.isEmpty()) << "rank " << row->ItemData()->rank;
    pictures += picture ? 1 : 0;
  }
  EXPECT_GT(pictures, 0) << "the photos of the rows shown do come";
}

}  // namespace
}  // namespace zg::test
