#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kCoin = 10010;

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

TEST(CloudCopy, ConnectingTheSocialAccountLinksItAndRewardsOnce) {
  GameDriver game(PlayerAtLevel(12));
  game.WaitUntil([] { return Sync().state() == SyncState::SyncPreparedOk; }, "sync ready");
  const QString uid = Sync().CurrentUserId();
  const int coins = DataManager::Player().GetPropCount(kCoin);

  game.GetStandIns().socialLogin->SetAccount("Anna");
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
