/*
 * Runs the game against a simulated backend and checks what the rank list code sends, caches and
 * derives from replies. The upload tests read the typeValue maps back out of the recorded request
 * bodies, so they judge what reached the server and not what the client meant to send. Recording
 * starts while the launch is held at the launch screen, because the launch itself leads to the
 * first upload. Download tasks are run to their end before requests are counted, while the tests
 * of replies hand records or raw text straight to the rank list code.
 */
#include <gmock/gmock.h>

#include "backend/state/social_network.h"
#include "backend/tournament/rank_values.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/tournament/rank/rank_list_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The values that every upload so far has sent, by their key numbers.
std::vector<std::map<std::string, std::string>> Uploads(GameDriver& game) {
  // The bodies are parsed anew on each call and kept in request order, so back() is the latest
  // upload. A map sorts its keys as text, which gives the ElementsAre checks a fixed order.
  std::vector<std::map<std::string, std::string>> uploads;
  for (const backend::Request& request : game.Backend().Requests("/game/uploadDataByType"))
    uploads.push_back(backend::Parse(request.body)["typeValue"].get<std::map<std::string, std::string>>());
  return uploads;
}

TEST(RankListManager, UploadsOnlyWhatChangedSinceTheLastAcceptedUpload) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(60), .stopAtLaunchScreen = true});
  // Recording has to be on before FinishLaunch, or the first upload could pass unrecorded and the
  // wait below would run out.
  game.Backend().RecordRequests();
  game.FinishLaunch();
  game.WaitUntil([&] { return !Uploads(game).empty(); }, "the first upload");
  const std::string name = RankListManager::Instance().GetLocalValue(UploadRankID::UserName).toStdString();
  // No Facebook id, guild, badge points, crown cups or picture yet: nothing empty goes.
  EXPECT_THAT(Uploads(game).back(),
              ElementsAre(Pair("0", name), Pair("1", testing::_), Pair("4", "60"), Pair("7", "DE"), Pair("9", "0")));

  // Nothing has changed since the accepted upload, so the level, the region and key 9 drop out.
  // Keys 0 and 1 go again even so.
  EventDispatcher::TriggerEvent(EventKey::E_RankListUploadData);
  game.Advance(0.5);
  EXPECT_THAT(Uploads(game).back(), ElementsAre(Pair("0", name), Pair("1", testing::_)));

  // A refused upload keeps nothing, so the level goes again with the next one.
  game.Backend().faults().Set(backend::Fault::ServerError, "uploadDataByType");
  BoardPlayer player(game);
  player.StartLevel();
  player.WinLevel();  // a finished level uploads
  game.Advance(0.5);
  // Requests that the server refuses are recorded too, so this shows only that 61 was sent, not
  // that it was taken.
  EXPECT_EQ(Uploads(game).back().at("4"), "61");
  game.Backend().faults().Clear();
  // The last accepted level is still 60, so 61 has to go once more. Had the refused value been
  // remembered as sent, key 4 would be missing and at() would throw.
  EventDispatcher::TriggerEvent(EventKey::E_RankListUploadData);
  game.Advance(0.5);
  EXPECT_EQ(Uploads(game).back().at("4"), "61");
  // Another event starts this upload. Level 61 has been accepted by now, so key 4 stays out.
  EventDispatcher::TriggerEvent(EventKey::E_FIREBASE_SYNC_SUCCESS);
  game.Advance(0.5);
  EXPECT_EQ(Uploads(game).back().count("4"), 0);

  // Opens the backend's own data directory, to show that the accepted level was stored there under
  // the player's id.
  backend::Database database(game.Backend().DataDir());
  const backend::RankValues::Values stored = backend::RankValues(database).Of(RankListManager::USER_ID().toStdString());
  EXPECT_EQ(stored.at(static_cast<int>(UploadRankID::MaxLevel)), "61");
}

TEST(RankListManager, APlayerBelowTheUnlockLevelUploadsNothing) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(20), .stopAtLaunchScreen = true});
  game.Backend().RecordRequests();
  game.FinishLaunch();
  EventDispatcher::TriggerEvent(EventKey::E_RankListUploadData);
  // A whole second passes, twice the time in which the same event leads to an upload for a player
  // at level 60.
  game.Advance(1);
  EXPECT_TRUE(Uploads(game).empty());
}

/// Runs a download task to its end.
void Download(GameDriver& game, Task task) {
  const TaskHandle handle = StartTask(Owner::Scene(), std::move(task));
  // Returns only when the handle reports the end of the task, so that callers may count requests
  // on the next line.
  game.WaitUntil([&] { return !handle.IsRunning(); }, "the download", 10);
}

TEST(RankListManager, FetchesAListOnceInItsCoolDownAndCachesItByKind) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(60), .stopAtLaunchScreen = true});
  game.Backend().RecordRequests();
  game.FinishLaunch();
  game.WaitUntil([&] { return !Uploads(game).empty(); }, "the first upload");
  RankListManager& ranks = RankListManager::Instance();
  // Four downloads make three requests: the worldwide level list goes out, its repeat is answered
  // from the cache, and the country's list and the badge points are cached apart from it, so each
  // goes out once.
  Download(game, ranks.DownloadRankData(RankType::Level, RankRange::Personal, true));
  Download(game, ranks.DownloadRankData(RankType::Level, RankRange::Personal, true));
  Download(game, ranks.DownloadRankData(RankType::Level, RankRange::Personal, false));
  Download(game, ranks.DownloadRankData(RankType::BadgePointCount, RankRange::Personal, true));

  const std::vector<backend::Request> levels = game.Backend().Requests("/game/getLevelAndMasterLevel");
  ASSERT_EQ(levels.size(), 2) << "the worldwide list came from the cache the second time";
  // Both level lists use the same path and differ only in the region, where -1 asks for the whole
  // world.
  EXPECT_EQ(backend::Parse(levels[0].body)["region"], "-1");
  EXPECT_EQ(backend::Parse(levels[1].body)["region"], "DE");
  EXPECT_EQ(game.Backend().Requests("/game/getMedalPersonalMedal").size(), 1);

  const RankListData& world = ranks.GetRankListData(RankType::Level, RankRange::Personal, true);
  ASSERT_TRUE(world.dataList && world.dataSelf);

  EXPECT_EQ(world.dataList->front().rank, 1);
  EXPECT_EQ(world.dataSelf->uuid, RankListManager::USER_ID());
  EXPECT_EQ(world.dataSelf->maxValue, 60);
  EXPECT_FALSE(world.NeedDownloadData());
  // With the cool-down over, the same call reaches the server again: two level requests before,
  // three now.
  game.Advance(301);  // the configured cool-down
  Download(game, ranks.DownloadRankData(RankType::Level, RankRange::Personal, true));
  EXPECT_EQ(game.Backend().Requests("/game/getLevelAndMasterLevel").size(), 3);
}

PersonalRankItemData Entry(const QString& uuid, int value, int masterLevel) {
  PersonalRankItemData entry;
  entry.uuid = uuid;
  entry.maxValue = value;
  entry.masterLevel = masterLevel;
  entry.rank = 99;  // the server's rank gives way to the order
  return entry;
}

TEST(RankListData, OrdersByValueThenEndlessLevelThenIdAndMakesTheOwnRowFromTheReply) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(60), .offline = true});
  SCGetPersonalRankList reply;
  reply.rank = 314;
  reply.maxValue = 60;
  // Rows b, c and d share the value 80. Endless level 5 puts c and d before b, and between c and
  // d, equal in both, the greater id goes first. The order is d, c, b, a with ranks 1 to 4.
  reply.list = {Entry("a", 50, 0), Entry("b", 80, 2), Entry("c", 80, 5), Entry("d", 80, 5)};
  RankListData list;
  list.SetData(reply);
  ASSERT_TRUE(list.dataList);
  std::vector<std::pair<QString, int>> order;
  for (const PersonalRankItemData& entry : *list.dataList) order.emplace_back(entry.uuid, entry.rank);
  EXPECT_THAT(order, ElementsAre(Pair("d", 1), Pair("c", 2), Pair("b", 3), Pair("a", 4)));
  ASSERT_TRUE(list.dataSelf);
  EXPECT_EQ(list.dataSelf->uuid, RankListManager::USER_ID());
  // The own row takes its rank and value from the reply, so 314 stands although the list has only
  // four rows. Its id and name come from the game.
  EXPECT_EQ(list.dataSelf->rank, 314);
  EXPECT_EQ(list.dataSelf->maxValue, 60);
  EXPECT_EQ(list.dataSelf->name, RankListManager::Instance().GetLocalValue(UploadRankID::UserName));

  // Among friends the player is ranked only as one of them.
  SCGetFriendsData friends;
  FriendItemData anna;
  anna.uuid = "anna";
  anna.region = "AT";
  anna.maxLevel = 70;
  anna.maxMedal = 12;
  FriendItemData ben = anna;
  ben.uuid = "ben";
  ben.region = "DE";
  ben.maxMedal = 30;
  friends.list = {anna, ben};
  // The rank type decides which member of a friend becomes maxValue. For badge points it is
  // maxMedal, so ben with 30 goes before anna with 12.
  RankListData badges{.rankType = RankType::BadgePointCount, .rankRange = RankRange::Friend, .isGlobal = true};
  badges.SetData(friends);
  EXPECT_EQ(badges.dataList->front().uuid, "ben");
  EXPECT_EQ(badges.dataList->front().maxValue, 30);
  EXPECT_FALSE(badges.dataSelf);
  // With isGlobal off, friends are filtered by the player's region, DE, so anna from AT drops out
  // although her level equals ben's.
  RankListData local{.rankType = RankType::Level, .rankRange = RankRange::Friend, .isGlobal = false};
  local.SetData(friends);
  ASSERT_EQ(local.dataList->size(), 1) << "only the friends of the player's country";
  EXPECT_EQ(local.dataList->front().uuid, "ben");
}

TEST(RankListManager, ARefusedOrUnreadableReplyLeavesTheCachedList) {
  GameDriver game(PlayerAtLevel(60));
  RankListManager& ranks = RankListManager::Instance();
  // None of these gives a list: text that is no JSON, JSON that is no object, and an object whose
  // result code is a refusal.
  for (const char* text : {"", "<html>", "[]", R"({"resultCode": 3, "list": []})"}) {
    ranks.OnGetPersonalRankList(RankType::Level, true, text);
    ranks.OnGetFriendsData(text);
  }
  EXPECT_FALSE(ranks.GetRankListData(RankType::Level, RankRange::Personal, true).dataList);
  EXPECT_FALSE(ranks.GetRankListData(RankType::Level, RankRange::Friend, true).dataList);
  EXPECT_THAT(game.Errors(), testing::Contains("OnGetPersonalRankList Type: Level IsGlobal: True resultCode == 3"));
  EXPECT_THAT(game.Errors(), testing::Contains("OnGetFriendsData: tFriendData == null"));
}

TEST(RankListManager, APlayerWithoutACountryGetsTheWorldForEitherChoice) {
  GameDriver game(PlayerAtLevel(60));
  DataManager::Instance().SetString("UserCountry", "");
  RankListManager& ranks = RankListManager::Instance();
  EXPECT_EQ(ranks.GetLocalValue(UploadRankID::Region), "-1");
  // Compares addresses, not contents: without a country both choices must lead to the same cache
  // entry.
  EXPECT_EQ(&ranks.GetRankListData(RankType::Level, RankRange::Personal, false),
            &ranks.GetRankListData(RankType::Level, RankRange::Personal, true));
  // The -1 serves only for asking; it is no country, so it is not uploaded as one.
  EXPECT_EQ(UploadDataChecker::GetUploadValues().count(static_cast<int>(UploadRankID::Region)), 0);
}

TEST(RankListManager, SendsAtMost200FriendIdsWithTheOwnIdLast) {
  // 199 friends and the own id make exactly 200. With 200 friends the limit is reached already and
  // the own id is left out, so the size is 200 both times.
  for (const int friends : {199, 200}) {
    GameDriver game(GameOptions{.state = PlayerAtLevel(60), .stopAtLaunchScreen = true});
    game.Backend().RecordRequests();
    game.FinishLaunch();
    QStringList ids;
    // Each id brings its own quotes, so that the joined text is a JSON array of strings.
    for (int i = 0; i < friends; ++i) ids << QString("\"f%1\"").arg(i);
    UPlayerPrefs::SetString("FbFriendsId", "[" + ids.join(',') + "]");
    DataManager::Instance().SetString("FbId", "me");
    Download(game, RankListManager::Instance().DownloadFriendsData());
    const std::vector<backend::Request> sent = game.Backend().Requests("/game/getFriendData");
    ASSERT_EQ(sent.size(), 1);
    const backend::Json fbId = backend::Parse(sent.front().body)["fbId"];
    EXPECT_EQ(fbId.size(), 200);
    // Compares two truth values: the last id must be the own one for 199 friends and must not be
    // for 200.
    EXPECT_EQ(fbId.back() == "me", friends == 199) << friends;
  }
}

}  // namespace
}  // namespace zg::test
