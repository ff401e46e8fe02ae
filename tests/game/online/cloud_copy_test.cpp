#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "backend/state/cloud_tree.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kCoin = 10010;
constexpr int kBee = 10013;

FirebaseSyncManager& Sync() { return FirebaseSyncManager::Instance(); }

/// The account's tree, as the backend holds it.
backend::Json Tree(GameDriver& game) {
  backend::Database database(game.Backend().DataDir());
  const std::string path = "Product/Users/" + Sync().CurrentUserId().toStdString() + "/Android";
  backend::Json tree;
  for (const backend::Json& leaf :
       database.Run("SELECT path, value FROM cloud_leaves WHERE path LIKE ? ORDER BY path", path + "/%"))
    tree[leaf["path"].get<std::string>().substr(path.size() + 1)] = leaf["value"];
  return tree;
}

TEST(CloudCopy, ANewDeviceSignsInAndUploadsItsWholeCopy) {
  GameDriver game(PlayerAtLevel(12));
  game.WaitUntil([] { return Sync().state() == SyncState::SyncPreparedOk; }, "sync ready");
  game.WaitUntil([] { return Sync().UploadQueue().empty(); }, "the first upload");
  game.Advance(1);

  const backend::Json tree = Tree(game);
  EXPECT_EQ(tree.value("UserData/Level/", backend::Json()), "40011");
  EXPECT_TRUE(tree.contains("PreCheck/Device/"));
  EXPECT_TRUE(tree.contains("PersonalTreasureChest/CurrentId/"));
}

/// Changes the account's tree behind the game's back, as an older build or a lost write would leave it.
void EditTree(GameDriver& game, const std::string& uid, const std::string& relative, const backend::Json& value) {
  backend::Database database(game.Backend().DataDir());
  backend::CloudTree(database).Set("Product/Users/" + uid + "/Android/" + relative, value);
}

backend::Json TreeValue(GameDriver& game, const std::string& uid, const std::string& relative) {
  backend::Database database(game.Backend().DataDir());
  return backend::CloudTree(database).Get("Product/Users/" + uid + "/Android/" + relative);
}

void Settle(GameDriver& game) {
  game.WaitUntil([] { return Sync().state() == SyncState::SyncPreparedOk; }, "sync ready");
  game.WaitUntil([] { return Sync().UploadQueue().empty(); }, "the queue to empty");
  game.Advance(1);
}

TEST(CloudCopy, WritesLeaveInOrderWithTheirVersionsAndABeeOnlyRaisesTheVersion) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const std::string uid = Sync().CurrentUserId().toStdString();
  const int version = Sync().LocalGlobalVer();

  DataManager::Player().AddProp(kBee, 1, PropFrom::Shop);
  EXPECT_EQ(Sync().LocalGlobalVer(), version + 1);
  EXPECT_TRUE(Sync().UploadQueue().empty());

  DataManager::Player().AddProp(kCoin, 10, PropFrom::Shop);
  DataManager::Player().AddProp(kCoin, 5, PropFrom::Shop);
  ASSERT_EQ(Sync().UploadQueue().size(), 2);
  EXPECT_EQ(Sync().UploadQueue().back().version, version + 3);
  Settle(game);
  EXPECT_EQ(TreeValue(game, uid, "UserData/Coin"), DataManager::Player().GetPropCount(kCoin));
  EXPECT_EQ(TreeValue(game, uid, "PreCheck/GlobalVersion"), version + 3);
}

TEST(CloudCopy, AProcessThatGoesInTheMiddleOfAWriteLosesNothingOnTheDevice) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const std::string uid = Sync().CurrentUserId().toStdString();
  game.Backend().faults().Set(backend::Fault::Silent, "/db/");
  DataManager::Player().AddProp(kCoin, 25, PropFrom::Shop);
  const int coins = DataManager::Player().GetPropCount(kCoin);
  game.Advance(1);  // The write is on its way when the process goes.
  game.Quit();
  game.Backend().faults().Clear();
  EXPECT_NE(TreeValue(game, uid, "UserData/Coin"), coins);

  game.Start();
  game.FinishLaunch();
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoin), coins);
  Settle(game);  // The versions differ, but the level is the same: play goes on without a question.
  EXPECT_FALSE(Sync().AutoShowTipsWindow);
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoin), coins);
}

TEST(CloudCopy, AnIncompleteCloudCopyIsOverwrittenByTheDevicesWithoutAsking) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const std::string uid = Sync().CurrentUserId().toStdString();
  game.Quit();
  EditTree(game, uid, "UserData/DailyReward", nullptr);
  EditTree(game, uid, "PreCheck/GlobalVersion", 999);

  game.Start();
  int synced = 0;
  const ScopeGuard listening = EventDispatcher::Subscribe(EventKey::E_FIREBASE_SYNC_SUCCESS, [&] { ++synced; });
  game.FinishLaunch();
  Settle(game);
  EXPECT_EQ(synced, 1);
  EXPECT_FALSE(Sync().AutoShowTipsWindow);
  EXPECT_TRUE(TreeValue(game, uid, "UserData/DailyReward").is_object());
  EXPECT_EQ(TreeValue(game, uid, "PreCheck/GlobalVersion"), Sync().LocalGlobalVer());
}

TEST(CloudCopy, AModuleThatAnOlderBuildDidNotWriteIsUploadedAtOnce) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const std::string uid = Sync().CurrentUserId().toStdString();
  game.Quit();
  EditTree(game, uid, "PersonalTreasureChest", nullptr);
  EditTree(game, uid, "PreCheck/ModuleVersion", "DailyData:1;UserData:2;AchivimentData:1;TournamentSeasonData:1");

  game.Start();
  game.FinishLaunch();
  Settle(game);
  EXPECT_TRUE(TreeValue(game, uid, "PersonalTreasureChest").is_object());
  EXPECT_EQ(TreeValue(game, uid, "PreCheck/ModuleVersion"),
            "DailyData:1;UserData:2;AchivimentData:1;TournamentSeasonData:1;PersonalTreasureChest:1");
}

TEST(CloudCopy, ConnectingTheSocialAccountLinksItAndRewardsOnce) {
  GameDriver game(PlayerAtLevel(12));
  game.WaitUntil([] { return Sync().state() == SyncState::SyncPreparedOk; }, "sync ready");
  const QString uid = Sync().CurrentUserId();
  const int coins = DataManager::Player().GetPropCount(kCoin);

  game.GetStandIns().socialLogin->SetAccount("Anna", kTestPassword);
  game.OpenPage("ProgressSync_Connect");
  game.Tap("ProgressSync_Connect", "Panel/Group/Connect");
  game.WaitForPageClosed("ProgressSync_Connect");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitUntil([&] { return DataManager::Player().GetPropCount(kCoin) == coins + 300; }, "the reward");

  EXPECT_EQ(Sync().CurrentUserId(), uid);
  EXPECT_EQ(DataManager::Instance().GetString("FbName"), "Anna");
  EXPECT_TRUE(QFile::exists(FbManager::FbPicSavePath()));
}

TEST(CloudCopy, ACancelledLoginLeavesTheConnectPageOpen) {
  GameDriver game(PlayerAtLevel(12));
  game.GetStandIns().socialLogin->SetCancelling(true);
  game.OpenPage("ProgressSync_Connect");
  game.Tap("ProgressSync_Connect", "Panel/Group/Connect");
  game.Advance(1);
  EXPECT_TRUE(GameDriver::IsOpen("ProgressSync_Connect"));
}

}  // namespace
}  // namespace zg::test
