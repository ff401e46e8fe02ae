/*
 * Follows limited offers from the moment a level start or a manager call brings them until they
 * are bought, deleted or expired. The ice-break, loop and holiday managers put their offers into
 * ShopManager's gift list, which the shop page and the notify page show, so most checks read that
 * list. Coins, level and date decide whether an offer comes, and restarts with a time jump carry
 * the saved offers past their end. One test publishes a changed configuration database first and
 * then looks at the pages built from it.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/stand_ins.h"
#include "engine/base/environment.h"
#include "engine/widgets/widgets.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/files/path_utils.h"
#include "game/data/config/config_catalogue.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/sql/sqlite3_operate.h"
#include "game/shop/holiday_pack_manager.h"
#include "game/shop/ice_break_manager.h"
#include "game/shop/loop_pack_manager.h"
#include "game/shop/offers/offer_rules.h"
#include "game/shop/pages/ui_glyphora_shop.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

const QString kIceBreak = "com.plinthop.zeilgrund.de_icebreak_1";
const QString kLoop00 = "com.plinthop.zeilgrund.de_loop_0_0";

// Adds the difference to the balance the player already has, so the result is exactly `coins`. The
// difference may be negative: from 500 to 100 it adds -400.
SavedState WithCoins(int level, int coins) {
  return PlayerAtLevel(level).With([coins] {
    PlayerData& player = DataManager::Player();
    player.AddProp(ConfigData::GOLD_ID, coins - player.GetBalance(), PropFrom::Unknown);
  });
}

// Keeps the order of the manager's list, so ElementsAre also checks which offer came first.
std::vector<QString> Offers() {
  std::vector<QString> ids;
  for (const ShopGiftData& gift : ShopManager::Instance().GiftDatas()) ids.push_back(gift.GiftId);
  return ids;
}

TEST(GiftOffer, TheIceBreakOfferWaitsInTheShopAcrossARestartAndExpires) {
  GameDriver game(WithCoins(8, 100));
  BoardPlayer player(game);
  // Leaves the offer page open after the level start, so the test can read and close it itself.
  player.SetKeepOffers(true);
  player.StartLevel(40008);
  game.WaitForPage("UIGiftNotify");
  EXPECT_TRUE(GameDriver::Shows("Willkommenspaket") || GameDriver::Shows("Nur einmal"));
  EXPECT_EQ(GameDriver::TextOf("UIGiftNotify", "BuyButton"), "Nur €1.99");
  game.Tap("UIGiftNotify", "CloseButton");
  game.WaitForPage("UIWindowTips");
  EXPECT_THAT(Offers(), testing::ElementsAre(kIceBreak));

  // The list must come back from the saved state, since a restart builds the game anew.
  game.Restart();
  EXPECT_THAT(Offers(), testing::ElementsAre(kIceBreak));
  game.OpenPage("GlyphoraShop");
  const auto& cells = PageManager::Instance().GetActivePage<UIGlyphoraShop>("GlyphoraShop")->Items();
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells.front()->Data().ProductID(), kIceBreak);
  EXPECT_TRUE(cells.front()->IsLimited());
  // The cell shows the time left of the offer, and the page keeps counting it down.
  const Label timeLeft(cells.front()->Root().Require("Panel/LimitText"));
  game.Step(2);
  const QString shown = timeLeft.Text();
  EXPECT_FALSE(shown.isEmpty());
  // More than a whole minute goes by, so the text has to change even where it shows no seconds.
  game.Advance(61);
  EXPECT_FALSE(timeLeft.Text().isEmpty());
  EXPECT_NE(timeLeft.Text(), shown);

  // Recorded once: the same level does not offer it again.
  game.Restart(3 * 24 * 3600);
  // The game runs on for a while before the list is read, so that the expiry is carried out.
  game.Step(62);
  EXPECT_THAT(Offers(), testing::IsEmpty());
  player.StartLevel(40008);
  game.Advance(1);
  EXPECT_THAT(Offers(), testing::IsEmpty());
}

TEST(GiftOffer, TheGiftItLeavesOnTheLevelStandsClearOfTheAnswerBoardAndOpensTheShop) {
  GameDriver game(WithCoins(8, 100));
  BoardPlayer(game).DeclineTheOfferOf(40008);
  const Node gift = Scene::Root().FindDescendant("GiftTipBtn");
  // Three shapes of window: 9:16, the taller 9:20, and 4:3, which is wider than it is high. The
  // same gift node is measured in each, after a second for the layout to settle.
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{540, 960}, {1080, 2400}, {960, 720}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    game.ResizeWindow(width, height);
    game.Advance(1);
    ASSERT_TRUE(gift.IsActiveInHierarchy());
    const QRectF rect = GameDriver::ScreenRect(gift);
    EXPECT_TRUE(GameDriver::ScreenRect(GameDriver::Find("UIGameMenu")).contains(rect));
    EXPECT_FALSE(rect.intersects(GameDriver::ScreenRect(GameDriver::Find("UIGameMenu", "Answercontent"))));
    // The middle of the gift lies left of the coin display, so it does not cover the button that
    // opens the shop from there.
    EXPECT_LT(rect.center().x(), GameDriver::ScreenRect(Scene::Root().FindDescendant("Gold")).left());
  }
  game.Tap(gift);
  game.WaitForPage("GlyphoraShop");
}

TEST(GiftOffer, APlayerWithEnoughCoinsGetsTheIceBreakOfferOnlyAfterTheLevel) {
  GameDriver game(WithCoins(8, 5000));
  // Called only so that the manager exists before the first offer is raised.
  ShopManager::Instance();
  // The flag tells a level start (true) from a finished level (false). With 5000 coins the start
  // brings nothing, and the same level brings the offer once it is finished.
  IceBreakManager::Instance().ShowIceBreakBundle(true, 40008);
  EXPECT_THAT(Offers(), testing::IsEmpty());
  IceBreakManager::Instance().ShowIceBreakBundle(false, 40008);
  EXPECT_THAT(Offers(), testing::ElementsAre(kIceBreak));
  // The gate is shut now for the loop pack; a holiday pack may still come beside it.
  LoopPackManager::Instance().ShowLoopPackBundle(true, 40090);
  EXPECT_THAT(Offers(), testing::ElementsAre(kIceBreak));
}

TEST(GiftOffer, BuyingAnOfferRemovesItAndMovesTheLoopUpATier) {
  GameDriver game(WithCoins(81, 100));
  game.Advance(2);
  LoopPackManager& loop = LoopPackManager::Instance();
  loop.ShowLoopPackBundle(true, 40090);
  EXPECT_THAT(Offers(), testing::ElementsAre(kLoop00));
  game.WaitForPage("UIGiftNotify");

  // Counts the events, as the list alone would not show a removal announced twice.
  int removed = 0;
  const auto listening = EventDispatcher::Subscribe(EventKey::E_RemoveGift, [&] { ++removed; });
  game.Tap("UIGiftNotify", "BuyButton");
  // The payment sheet comes up only after the buy button, so it is looked up here and not earlier.
  game.TapWhenReady(game.GetStandIns().store->Sheet().Find("Sheet/PayButton"));
  game.WaitForPage("GameReward");
  EXPECT_THAT(Offers(), testing::IsEmpty());
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(loop.isBuyDisappear);
  // Checked before the access below, which needs a recorded purchase.
  ASSERT_TRUE(loop.LastLoopPackBuyConfig);
  EXPECT_EQ(loop.LastLoopPackBuyConfig->ProductID, kLoop00);

  // After its cycle the next level start offers the next tier at the same grade.
  game.Restart(3 * 24 * 3600 + 60);
  // The first number of the product is the tier and the second the grade: after loop_0_0 is bought
  // comes loop_1_0. Without a purchase the grade moves instead, as the next test shows.
  LoopPackManager::Instance().ShowLoopPackBundle(true, 40091);
  EXPECT_THAT(Offers(), testing::ElementsAre("com.plinthop.zeilgrund.de_loop_1_0"));
}

TEST(GiftOffer, UnboughtLoopPacksStepThroughTheGradesAndStartAgain) {
  GameDriver game(WithCoins(81, 100));
  game.Advance(2);
  std::vector<QString> offered;
  // Round 0 takes the game as it starts. Each later round begins 259260 seconds on, three days and
  // a minute, so the offer of the round before has run out.
  for (int round = 0; round < 4; ++round) {
    if (round > 0) game.Restart(3 * 24 * 3600 + 60);
    game.Step(62);  // the last one expires unbought
    LoopPackManager::Instance().ShowLoopPackBundle(true, 40090);
    offered.push_back(LoopPackManager::Instance().Current()->ProductID);
    // Exactly one entry: the expired pack must have left the list before the new one came in.
    EXPECT_THAT(Offers(), testing::ElementsAre(offered.back()));
  }
  // Grade 0, 1, 2, then with no purchase ever, on to grade 0 with a step counted.
  EXPECT_THAT(offered, testing::ElementsAre(kLoop00, "com.plinthop.zeilgrund.de_loop_0_1",
                                            "com.plinthop.zeilgrund.de_loop_0_2", kLoop00));
  EXPECT_EQ(LoopPackManager::Instance().currentHierarchyLoopNum, 1);
}

// The shop's configuration as the server hands out a newer one, with `statement` run on it.
void PublishStaticDatabase(GameDriver& game, const QString& statement) {
  // The statement runs on a copy in a temporary folder, so the shipped database stays as it is for
  // the other tests.
  const QString fileName = ConfigCatalogue::Static().fileName;
  const QTemporaryDir folder;
  const QString path = folder.filePath(fileName);
  QFile::copy(PathUtils::GetSpecialPath(fileName, SpecialPathType::StreamingAssets), path);
  // QFile::copy takes over the permissions of its source, so a read-only source would give a copy
  // that the statement could not change.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  {
    SQLite3Operate database(path, SQLite3OpenFlags::ReadWriteCreate);
    ASSERT_TRUE(database.Exec(statement));
    // Closed before the file is read below, so that the bytes published hold the finished change.
    database.CloseDb();
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  game.Operator().Publish("StaticDB", Environment::Version().toStdString(), fileName.toStdString(),
                          file.readAll().toStdString());
}

// An offer's row may name a background picture; a bundle's never shows one.
TEST(GiftOffer, AnOfferShowsTheBackgroundItsRowNamesOnItsPageAndInTheShop) {
  GameDriver game(WithCoins(8, 100));
  // The same picture goes into the row of the offer and into that of a bundle, so the bundle
  // serves as the counter-example in the shop.
  PublishStaticDatabase(game, "UPDATE ShopConfig SET GiftBg = 'holiday_summer' WHERE ProductID IN ('" + kIceBreak +
                                  "', 'com.plinthop.zeilgrund.de_bundle_small')");
  game.Restart();
  game.WaitForPage("UIHomePage");
  // Makes sure the published table has arrived after the restart. Without this a failed download
  // would look like a page that draws the wrong background.
  ASSERT_EQ(DataManager::Instance().SelectConfigById<ShopConfig>(kIceBreak)->GiftBg, "holiday_summer");
  const Sprite background = Sprite::Load("UI/Shop/holiday_summer");
  ASSERT_TRUE(background);

  BoardPlayer player(game);
  player.SetKeepOffers(true);
  player.StartLevel(40008);
  game.WaitForPage("UIGiftNotify");
  const Image page(GameDriver::Find("UIGiftNotify", "ImageBg"));
  // Two loads of one picture are compared by their source, not as objects.
  EXPECT_EQ(page.GetSprite().Source(), background.Source());
  EXPECT_TRUE(page.IsActiveInHierarchy());
  game.Tap("UIGiftNotify", "CloseButton");
  game.WaitForPage("UIWindowTips");

  game.OpenPage("GlyphoraShop");
  const auto& cells = PageManager::Instance().GetActivePage<UIGlyphoraShop>("GlyphoraShop")->Items();
  // Gives an empty node when the shop has no such cell, so callers assert on it before they look
  // for a child.
  const auto cellOf = [&](const QString& id) {
    const auto found = std::ranges::find(cells, id, [](const auto& cell) { return cell->Data().ProductID(); });
    return found == cells.end() ? Node() : (*found)->Root();
  };
  ASSERT_TRUE(cellOf(kIceBreak));
  EXPECT_EQ(Image(cellOf(kIceBreak).Require("Panel/GiftBg")).GetSprite().Source(), background.Source());
  ASSERT_TRUE(cellOf("com.plinthop.zeilgrund.de_bundle_small"));
  // The picture is named in the bundle's row too, yet its cell must carry no sprite at all.
  EXPECT_FALSE(Image(cellOf("com.plinthop.zeilgrund.de_bundle_small").Require("Panel/GiftBg")).GetSprite());
}

TEST(GiftOffer, TagsMatchAsListsForIceBreakAndAsTextForLoopPacks) {
  GameDriver game(PlayerAtLevel(8));
  const QString tag = QString::number(static_cast<int>(UserTypeManager::Instance().GetUserTag()));
  // With the tag 3, "5,3" lists it, "30" does not, and neither does "5, 3", because the blank
  // stays part of the item. The looser TagContained looks for the text anywhere, so it finds 3 in
  // "30".
  EXPECT_TRUE(offers::TagListed("5," + tag));
  EXPECT_FALSE(offers::TagListed(tag + "0"));
  EXPECT_FALSE(offers::TagListed("5, " + tag));
  EXPECT_TRUE(offers::TagContained(tag + "0"));
}

}  // namespace
}  // namespace zg::test

namespace zg::test {
namespace {

// The clock is set to 22 December because the pack depends on the date; the level ids then show
// the other conditions one by one. 40008 is too low for the holiday pack but right for the
// ice-break offer, and 40020 brings the pack.
TEST(GiftOffer, AHolidayPackComesOnceInItsWindowAndLeavesRoomForAnIceBreakOffer) {
  GameDriver game(
      GameOptions{.state = WithCoins(8, 100), .date = QDateTime(QDate(2026, 12, 22), QTime(12, 0), Qt::UTC)});
  game.Advance(1);
  HolidayPackManager& holiday = HolidayPackManager::Instance();
  holiday.ShowHolidayPackBundle(true, 9000001);  // an endless level never
  EXPECT_THAT(Offers(), testing::IsEmpty());
  holiday.ShowHolidayPackBundle(true, 40008);  // below its first level
  EXPECT_THAT(Offers(), testing::IsEmpty());
  holiday.ShowHolidayPackBundle(true, 40020);
  EXPECT_THAT(Offers(), testing::ElementsAre("com.plinthop.zeilgrund.de_holiday_christmas"));
  // One holiday offer keeps the gate open.
  IceBreakManager::Instance().ShowIceBreakBundle(true, 40008);
  EXPECT_THAT(Offers(), testing::ElementsAre("com.plinthop.zeilgrund.de_holiday_christmas", kIceBreak));

  // Taken out of the list by hand, so the next call finds the room free. That the pack still stays
  // away shows that it was recorded as offered, not merely that it was listed.
  ShopManager::Instance().DelGiftData("com.plinthop.zeilgrund.de_holiday_christmas", false);
  holiday.ShowHolidayPackBundle(true, 40020);
  EXPECT_THAT(Offers(), testing::ElementsAre(kIceBreak));
}

}  // namespace
}  // namespace zg::test
