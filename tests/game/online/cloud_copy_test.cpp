/*
 * Plays the game against a test backend and checks that the device's data and the account's cloud
 * copy stay in step through uploads, downloads, lost writes, damage and changes of account.
 * Changes of the wallet raise a local version and, for coins, join an upload queue; helpers then
 * look into the backend's database directly, past the game. Tests that need a difference between
 * the two copies close the game, edit the tree or the device's file, and start it again. Most wait
 * for the sync to settle first, because the account id and a complete cloud copy exist only after
 * that.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "backend/state/cloud_tree.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/records/medal_owned.h"
#include "game/data/records/tournament_season_data.h"
#include "game/data/sql/sqlite3_operate.h"
#include "game/online/cloud/achiviment_sync_helper.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/personal_treasure_chest_sync_helper.h"
#include "game/online/cloud/tour_season_sync_helper.h"
#include "game/online/cloud/user_base_sync_helper.h"
#include "game/online/facebook/fb_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

// The prop whose count is uploaded as "UserData/Coin".
constexpr int kCoin = 10010;
// A prop whose change raises the version without queuing a write, which one test below relies on.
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
  // The stored text is compared, so the level stands in quotes here, while TreeValue gives a
  // number. A missing path yields null and fails the comparison.
  EXPECT_EQ(tree.value("UserData/Level/", backend::Json()), "40011");
  EXPECT_TRUE(tree.contains("PreCheck/Device/"));
  EXPECT_TRUE(tree.contains("PersonalTreasureChest/CurrentId/"));
}

/// Changes the account's tree behind the game's back, as an older build or a lost write would leave it.
void EditTree(GameDriver& game, const std::string& uid, const std::string& relative, const backend::Json& value) {
  // Writes straight into the backend's database, so the global version does not move by itself. A
  // test that wants the game to see a changed copy must also set "PreCheck/GlobalVersion". Callers
  // pass nullptr for a record that is to count as absent.
  backend::Database database(game.Backend().DataDir());
  backend::CloudTree(database).Set("Product/Users/" + uid + "/Android/" + relative, value);
}

backend::Json TreeValue(GameDriver& game, const std::string& uid, const std::string& relative) {
  backend::Database database(game.Backend().DataDir());
  return backend::CloudTree(database).Get("Product/Users/" + uid + "/Android/" + relative);
}

// Waits in a fixed order: first until the sync is ready, then until the queue is empty, then one
// second more. An empty queue means that the writes have left, not that they have arrived, so
// without the last step a look into the backend could come too early.
void Settle(GameDriver& game) {
  game.WaitUntil([] { return Sync().state() == SyncState::SyncPreparedOk; }, "sync ready");
  game.WaitUntil([] { return Sync().UploadQueue().empty(); }, "the queue to empty");
  game.Advance(1);
}

/// The text queued for `key`, as it goes to the backend.
QString QueuedText(const QString& key) {
  // Gives the first text queued under the key, and an empty string when there is none or the value
  // is not text. Call it right after the change, before the game advances, as an upload leaves the
  // queue once it is sent.
  for (const UploadData& upload : Sync().UploadQueue())
    if (upload.key == key && upload.data.is_string()) return QString::fromStdString(upload.data.get<std::string>());
  return {};
}

// These records are stored in the cloud as text and read back by older builds, so their text is pinned.
TEST(CloudCopy, PurchasesMedalsMissionsSeasonsAndTheChestKeepTheTextOfTheirCloudRecords) {
  // The comparisons are made on whole texts, so the order of the members, their spelling and the
  // kind of each value are all pinned. Reordering the fields of a record breaks this test even
  // though the JSON would mean the same.
  GameDriver game(PlayerAtLevel(12));
  Settle(game);

  // The Guid and the time are made during the purchase, so the expected text is built from the
  // record that it returns. The two strings go in together, and the number then fills the
  // remaining %3.
  const PlayerPayData bought = PlayerBehaiverData::Instance().UserBuy("zeilgrund.coins.small", 499);
  const QString pay = QString(R"({"Guid":"%1","ProductId":"zeilgrund.coins.small","PayFrom":"unknown",)"
                              R"("UsCents":499,"PayTime":"%2","OrderState":%3})")
                          .arg(bought.Guid, bought.PayTime)
                          .arg(bought.OrderState);
  EXPECT_EQ(QueuedText("UserData/BuyIap/" + bought.Guid), pay);
  // The device's own copy must hold the same record under the same Guid as the queued upload.
  const Json buys = UserBaseSyncHelper::GetLocalData().BuyIap.value_or(Json());
  EXPECT_EQ(DumpJson(JsonMember(buys, bought.Guid.toStdString().c_str())), pay);

  const MedalOwned medal{.Id = 7, .Count = 2, .Extral = "-1", .PickTime = "2026-06-10 12:00:00"};
  const QString medalText = R"({"Id":7,"Count":2,"Extral":"-1","PickTime":"2026-06-10 12:00:00"})";
  // The two calls are checked in different places: the sync helper's in the upload queue, the
  // manager's in the local data that would be uploaded as a whole.
  AchivimentSyncHelper::UpdateMedalOwnedData(medal);
  EXPECT_EQ(QueuedText("AchivimentData/MedalOwned/ID_7"), medalText);
  AchivimentManager::Instance().UpdateMedalOwned(medal);
  EXPECT_EQ(DumpJson(JsonMember(JsonMember(AchivimentSyncHelper().GetLocalSyncData(), "MedalOwned"), "ID_7")),
            medalText);

  AchivimentSyncHelper::UpdateAchivimentProgressData(12, {.MissionId = 12,
                                                          .FinishedFlag = "1;0",
                                                          .LoginDays = 3,
                                                          .CompleteTime = "2026-06-10",
                                                          .ConditionStr = "4;5",
                                                          .stage = 1,
                                                          .CompleteNum = 2,
                                                          .RewardedNum = 1});
  EXPECT_EQ(QueuedText("AchivimentData/Progresses/ID_12"),
            R"({"MissionId":12,"FinishedFlag":"1;0","LoginDays":3,"CompleteTime":"2026-06-10","ConditionStr":"4;5",)"
            R"("stage":1,"CompleteNum":2,"RewardedNum":1})");
  TourSeasonSyncHelper::UpdateTournameSeasonProgressData(
      {.SeasonId = 3, .CrownLevel = 2, .CrownPoint = 150, .SeasonState = 1});
  EXPECT_EQ(QueuedText("TournamentSeasonData/Seasons/ID_3"),
            R"({"SeasonId":3,"CrownLevel":2,"CrownPoint":150,"SeasonState":1})");
  // The chest is one record under the name of its module, without the "ID_" key that medals,
  // missions and seasons have.
  PersonalTreasureChestSyncHelper::UpdatePersonalTreasureChestData(
      {.CurrentId = 4, .CurrentProgress = 2, .CurrentProgressLength = 30});
  EXPECT_EQ(QueuedText("PersonalTreasureChest"), R"({"CurrentId":4,"CurrentProgress":2,"CurrentProgressLength":30})");
}

// Every change of a prop here raises the version by one, queued or not. From version 7 the bee
// makes 8 and the two coin changes 9 and 10, so the last write carries 10, and the cloud ends at
// 10 although it never received a write for 8.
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
  // The game has not advanced since the two changes, so both are still queued. The assertion also
  // guards back() against an empty queue.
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
  // Requests to the cloud copy get no answer from here on, which keeps the coming write under way
  // until the game quits.
  game.Backend().faults().Set(backend::Fault::Silent, "/db/");
  DataManager::Player().AddProp(kCoin, 25, PropFrom::Shop);
  const int coins = DataManager::Player().GetPropCount(kCoin);
  game.Advance(1);  // The write is on its way when the process goes.
  game.Quit();
  game.Backend().faults().Clear();
  // Shows that the write really was lost, so the coins found after the next start can only come
  // from the device.
  EXPECT_NE(TreeValue(game, uid, "UserData/Coin"), coins);

  game.Start();
  game.FinishLaunch();
  // Checked twice: before the sync, to show that the device had stored the coins, and after it, to
  // show that the older cloud copy did not replace them.
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoin), coins);
  Settle(game);  // The versions differ, but the level is the same: play goes on without a question.
  EXPECT_FALSE(Sync().AutoShowTipsWindow);
  EXPECT_EQ(DataManager::Player().GetPropCount(kCoin), coins);
}

// A write that fails is not tried again, so its log line is all that is left of it: it names every value it carried.
TEST(CloudCopy, AFailedWriteOfSeveralValuesIsLoggedWithEachOfThem) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  game.Backend().faults().Set(backend::Fault::ServerError, "/db/");
  DataManager::Player().AddProp(kCoin, 10, PropFrom::Shop);
  const int coins = DataManager::Player().GetPropCount(kCoin);
  // Read after the change, so it is the version that the failing write carries.
  const int version = Sync().LocalGlobalVer();
  // The queue empties when the write leaves, although it is going to fail. The second after it
  // lets the error come back and be logged.
  game.WaitUntil([] { return Sync().UploadQueue().empty(); }, "the write to leave");
  game.Advance(1);
  const QStringList failed = game.Errors().filter("FirebaseSyncManager update failed ");
  // Exactly one line: several values of one write share it, and no second attempt adds another.
  // The assertion also protects the access to failed[0].
  ASSERT_THAT(failed, testing::SizeIs(1));
  // The underscores after the number pin the whole value. Without them "Coin_11" would also be
  // found in "Coin_110". The date's value depends on the time, so just its beginning is checked
  // below.
  EXPECT_THAT(failed[0].toStdString(), testing::HasSubstr(QString("UserData/Coin_%1___").arg(coins).toStdString()));
  EXPECT_THAT(failed[0].toStdString(), testing::HasSubstr("UserData/Date_"));
  EXPECT_THAT(failed[0].toStdString(),
              testing::HasSubstr(QString("PreCheck/GlobalVersion_%1___").arg(version).toStdString()));
}

// Each day of a downloaded daily record is logged as the text that it is.
TEST(CloudCopy, ADownloadLogsEachDailyDayAsItsText) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const std::string uid = Sync().CurrentUserId().toStdString();
  game.Quit();
  EditTree(game, uid, "DailyData/Dates/06_09_2026", "a day");
  // The raised version makes the two copies differ, so that the next start downloads the cloud's
  // records, the edited day among them.
  EditTree(game, uid, "PreCheck/GlobalVersion", 999);

  game.Start();
  game.FinishLaunch();
  Settle(game);
  // The text stands without quotes, as it would not if the value were logged as JSON.
  EXPECT_THAT(game.Errors(), testing::Contains(QString("DailySyncHelper SaveData 06_09_2026 v = a day")));
}

TEST(CloudCopy, AnIncompleteCloudCopyIsOverwrittenByTheDevicesWithoutAsking) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const std::string uid = Sync().CurrentUserId().toStdString();
  game.Quit();
  // Two edits work together: the missing record makes the cloud copy incomplete, and the version
  // makes it differ from the device's, so it is looked at during the next start.
  EditTree(game, uid, "UserData/DailyReward", nullptr);
  EditTree(game, uid, "PreCheck/GlobalVersion", 999);

  game.Start();
  int synced = 0;
  // Subscribed between Start and FinishLaunch, so that a success during the launch is counted as
  // well.
  const ScopeGuard listening = EventDispatcher::Subscribe(EventKey::E_FIREBASE_SYNC_SUCCESS, [&] { ++synced; });
  game.FinishLaunch();
  Settle(game);
  EXPECT_EQ(synced, 1);
  EXPECT_FALSE(Sync().AutoShowTipsWindow);
  // The record that was taken out is back, so the device's copy has been uploaded and the cloud's
  // was not taken over.
  EXPECT_TRUE(TreeValue(game, uid, "UserData/DailyReward").is_object());
  EXPECT_EQ(TreeValue(game, uid, "PreCheck/GlobalVersion"), Sync().LocalGlobalVer());
}

TEST(CloudCopy, AModuleThatAnOlderBuildDidNotWriteIsUploadedAtOnce) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const std::string uid = Sync().CurrentUserId().toStdString();
  game.Quit();
  EditTree(game, uid, "PersonalTreasureChest", nullptr);
  // The list has the form "name:version", separated by semicolons, and the chest is left out of
  // it. The global version stays as it was, so the missing module is the one difference that can
  // lead to the upload.
  EditTree(game, uid, "PreCheck/ModuleVersion", "DailyData:1;UserData:2;AchivimentData:1;TournamentSeasonData:1");

  game.Start();
  game.FinishLaunch();
  Settle(game);
  EXPECT_TRUE(TreeValue(game, uid, "PersonalTreasureChest").is_object());
  // The new module is appended at the end, and the four entries before it keep their versions and
  // order.
  EXPECT_EQ(TreeValue(game, uid, "PreCheck/ModuleVersion"),
            "DailyData:1;UserData:2;AchivimentData:1;TournamentSeasonData:1;PersonalTreasureChest:1");
}

TEST(CloudCopy, ACopyOnlyBehindOnThisDeviceIsBroughtUpToDateWithoutAsking) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const std::string uid = Sync().CurrentUserId().toStdString();
  // The game ends right after a level, before its writes have left.
  game.Backend().faults().Set(backend::Fault::Silent, "/db/");
  BoardPlayer player(game);
  player.StartLevel();
  player.WinLevel();
  // Taken before the game quits, as the value that both the device and the cloud must show in the
  // end.
  const int level = DataManager::Player().CurrentLevel;
  game.Quit();
  game.Backend().faults().Clear();
  // The cloud must still be behind. Otherwise the checks after the restart would hold without
  // anything having been brought up to date.
  ASSERT_NE(TreeValue(game, uid, "UserData/Level"), level);

  game.Start();
  game.FinishLaunch();
  Settle(game);
  EXPECT_FALSE(Sync().AutoShowTipsWindow) << "nobody else moved the copy on";
  EXPECT_EQ(TreeValue(game, uid, "UserData/Level"), level);
  EXPECT_EQ(TreeValue(game, uid, "PreCheck/GlobalVersion"), Sync().LocalGlobalVer());
  EXPECT_EQ(DataManager::Player().CurrentLevel, level);
}

/// The kinds of damage that a player database meets: each leaves the file set aside and the database made anew.
void Damage(const QString& path, const char* kind) {
  QFile file(path);
  // ReadWrite keeps the contents, which the partial kinds of damage need; WriteOnly would empty
  // the file.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const QString how(kind);
  if (how == "emptied") {
    file.resize(0);
  } else if (how == "truncated") {
    // Keeps the first six tenths: of 40960 bytes, 24576 are left.
    file.resize(file.size() * 6 / 10);
  } else if (how == "garbled header") {
    // The file was just opened and stands at its start, so this overwrites the 100 bytes of the
    // SQLite header and leaves the size as it was.
    file.write(QByteArray(100, 'x'));
  } else {
    // Closed while SQLite reads the database. The temporary connection is gone at the end of that
    // statement, before the file is opened for writing again.
    file.close();
    const int page = SQLite3Operate(path, SQLite3OpenFlags::ReadOnly)
                         .SelectColumn("SELECT rootpage FROM sqlite_master WHERE name = 'PlayerAchivimentData'")
                         .value()
                         .front()
                         .toInt();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // SQLite counts pages from 1, so with pages of 4096 bytes page 5 begins at byte 16384. The
    // header on page 1 stays whole, and the damage is confined to the root page of this one table.
    file.seek((page - 1) * 4096);
    file.write(QByteArray(4096, 'x'));
  }
}

/// A damaged player database makes the device's copy anew, with what could be carried over: the cloud copy is then
/// offered as on a new device, and kept until the player has chosen, also over another start.
TEST(CloudCopy, AfterADamagedDatabaseTheCloudCopyIsOfferedAndNeverOverwritten) {
  for (const char* kind : {"emptied", "truncated", "garbled header", "one garbled page"}) {
    SCOPED_TRACE(kind);
    GameDriver game(PlayerAtLevel(40));
    // Gives the cloud copy a wallet that a new player would not have, so the two can be told apart
    // at the end.
    DataManager::Player().AddProp(kCoin, 1000, PropFrom::Shop);
    Settle(game);
    const std::string uid = Sync().CurrentUserId().toStdString();
    // The reference values come from the cloud, after the upload and before the damage. They must
    // stay the same until the player chooses.
    const backend::Json level = TreeValue(game, uid, "UserData/Level");
    const backend::Json coins = TreeValue(game, uid, "UserData/Coin");
    game.Quit();
    Damage(game.DataDir() + "/Dynamic.db", kind);

    // Two starts: the message about the damage comes at the first alone, but the offer must still
    // stand at the second. The game stays open after the second, because the choice is made there.
    for (int start = 0; start < 2; ++start) {
      game.Start();
      game.FinishLaunch();
      if (start == 0) {
        game.WaitForPage("UIWindowTips");
        EXPECT_TRUE(GameDriver::Shows("Spielstand beschädigt"));
        game.Tap("UIWindowTips", "Button");
      }
      // Downloaded, and waiting for the player's choice.
      game.WaitUntil([] { return Sync().IsStartUp && Sync().state() == SyncState::ModuleDataCheck; },
                     "the cloud copy to be offered");
      // A change made while the choice is open must not go up: the cloud has to keep its old level
      // and coins.
      DataManager::Player().AddProp(kCoin, 5, PropFrom::Shop);
      game.Advance(2);
      EXPECT_EQ(TreeValue(game, uid, "UserData/Level"), level);
      EXPECT_EQ(TreeValue(game, uid, "UserData/Coin"), coins);
      if (start == 0) game.Quit();
    }

    // The home page offers the choice when it shows, or refreshes.
    PageManager::Instance().BackToHomeUI();
    // While the flag is set the window is still due, so the test opens it itself. When the home
    // page has already shown it, a second call is left out.
    if (Sync().AutoShowTipsWindow) Sync().ShowTipsWindow();
    game.Tap("UIWindowTips", "Button");
    game.Tap("ProgressSync_Choose", "Panel/EventLeft/Button");
    game.WaitForPage("ProgressSync_Confirm");
    game.Tap("ProgressSync_Confirm", "Panel/ButtonLeft");
    game.WaitForPageClosed("ProgressSync_Choose");
    // Choosing the left side and confirming takes the cloud copy. The coins match it exactly, so
    // the 5 added locally in each round are gone.
    EXPECT_EQ(DataManager::Player().CurrentLevel, level.get<int>());
    EXPECT_EQ(DataManager::Player().GetPropCount(kCoin), coins.get<int>());
  }
}

TEST(CloudCopy, AfterATakeoverANewAccountsFirstUploadLetsTheDeviceWriteAgain) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  // Done while the game runs: another device's name in the cloud copy makes the game tell the
  // player and stop syncing.
  EditTree(game, Sync().CurrentUserId().toStdString(), "PreCheck/Device", "other-device");
  game.WaitForPage("UIWindowTips");
  game.Tap("UIWindowTips", "Button");
  // The state to recover from. Without it the later check that the device may write again would
  // prove nothing.
  ASSERT_FALSE(Sync().CanSync());

  game.GetStandIns().socialLogin->SetAccount("Berta", kTestPassword);
  game.OpenPage("ProgressSync_Connect");
  game.Tap("ProgressSync_Connect", "Panel/Group/Connect");
  Settle(game);
  EXPECT_TRUE(Sync().CanSync());
  // The permission alone is not enough: a fresh change must also arrive, in the copy of the
  // account that is current now.
  DataManager::Player().AddProp(kCoin, 7, PropFrom::Shop);
  Settle(game);
  EXPECT_EQ(TreeValue(game, Sync().CurrentUserId().toStdString(), "UserData/Coin"),
            DataManager::Player().GetPropCount(kCoin));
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
  // The exact sum matters: a reward booked twice at once would be 600 and never meet this
  // condition.
  game.WaitUntil([&] { return DataManager::Player().GetPropCount(kCoin) == coins + 300; }, "the reward");

  // Linking keeps the account, so the cloud copy stays where it was and no choice between two
  // copies is needed.
  EXPECT_EQ(Sync().CurrentUserId(), uid);
  EXPECT_EQ(DataManager::Instance().GetString("FbName"), "Anna");
  EXPECT_TRUE(QFile::exists(FbManager::FbPicSavePath()));
}

TEST(CloudCopy, ACancelledLoginLeavesTheConnectPageOpen) {
  GameDriver game(PlayerAtLevel(12));
  game.GetStandIns().socialLogin->SetCancelling(true);
  game.OpenPage("ProgressSync_Connect");
  game.Tap("ProgressSync_Connect", "Panel/Group/Connect");
  // Gives the cancelled login time to answer. Checked at once, the page would be open in any case.
  game.Advance(1);
  EXPECT_TRUE(GameDriver::IsOpen("ProgressSync_Connect"));
}

}  // namespace
}  // namespace zg::test
