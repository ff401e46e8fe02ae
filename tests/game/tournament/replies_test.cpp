/*
 * Pins the JSON form of the tournament and rank messages in both directions. Replies are parsed
 * from literal text and checked member by member, including numbers sent as text, members of the
 * wrong type and rows that are no objects. Requests get a fixed header from WithHeader and are
 * compared as whole texts, so a renamed, added or moved member fails the test. The request tests
 * start a game before they build a request; the reply tests need none.
 */
#include <gmock/gmock.h>

#include "game/data/championship_records.h"
#include "game/online/net/messages.h"
#include "game/online/server_config_manager.h"
#include "game/tournament/rank/rank_list_records.h"
#include "game/tournament/run/champ_messages.h"
#include "support/game_driver.h"

namespace zg {
namespace {

// Takes the parsed value outright, so it is meant for literals that are valid JSON.
Json Parsed(const char* text) { return ParseJson(text).value(); }

// The game server sends some numbers as text and leaves members out; every member is read, the rest keep defaults.
TEST(TournamentReplies, ReadEveryMemberAndTakeNumbersThatComeAsText) {
  // chamId and endTime arrive as text, startTime as a number, and both forms fill integer members.
  // scoreTaskParams is a text member, so its "4" stays text. The times are milliseconds and need
  // 64 bits; they lie 86400000 apart, which is one day.
  const ChampionshipConfig config = ChampionshipConfig::FromJson(
      Parsed(R"({"chamId":"7","chamFly":2,"startTime":1760000000000,"endTime":"1760086400000","delayTime":3600000,)"
             R"("limitLevel":40010,"award":"10010_50","winPointReward":"5_3","scoreTaskType":"word",)"
             R"("scoreTaskParams":"4","itemTask":1})"));
  EXPECT_EQ(config.chamId, 7);
  EXPECT_EQ(config.chamFly, 2);
  EXPECT_EQ(config.startTime, 1760000000000);
  EXPECT_EQ(config.endTime, 1760086400000);
  EXPECT_EQ(config.delayTime, 3600000);
  EXPECT_EQ(config.limitLevel, 40010);
  EXPECT_EQ(config.award, "10010_50");
  EXPECT_EQ(config.winPointReward, "5_3");
  EXPECT_EQ(config.scoreTaskType, "word");
  EXPECT_EQ(config.scoreTaskParams, "4");
  EXPECT_EQ(config.itemTask, 1);

  const ChampionshipUserInfo user = ChampionshipUserInfo::FromJson(
      Parsed(R"({"chamId":7,"roomId":"3","chamFly":2,"score":"9000000000","isReward":1,"rank":4})"));
  EXPECT_EQ(user.chamId, 7);
  EXPECT_EQ(user.roomId, 3);
  EXPECT_EQ(user.chamFly, 2);
  // Nine billion does not fit into 32 bits, so narrowing the score anywhere on the way would show
  // here.
  EXPECT_EQ(user.score, 9'000'000'000);
  EXPECT_EQ(user.isReward, 1);
  EXPECT_EQ(user.rank, 4);

  const UnClaimedChampReward reward = UnClaimedChampReward::FromJson(
      Parsed(R"({"chamId":7,"roomId":3,"chamFly":2,"rank":"4","award":"10010_50","winPointReward":"5"})"));
  EXPECT_EQ(reward.chamId, 7);
  EXPECT_EQ(reward.roomId, 3);
  EXPECT_EQ(reward.chamFly, 2);
  EXPECT_EQ(reward.rank, 4);
  EXPECT_EQ(reward.award, "10010_50");
  // The same key is an integer here and a text in ChampionshipConfig, where "5_3" holds several
  // values.
  EXPECT_EQ(reward.winPointReward, 5);

  const UserRank row = UserRank::FromJson(
      Parsed(R"({"uuid":"u1","name":"Anna","picUrl":"p","scoreChange":5,"defaultIcon":"2","crownLevel":3,)"
             R"("frameId":9,"score":"120","isRobot":1,"rankNo":6})"));
  EXPECT_EQ(row.uuid, "u1");
  EXPECT_EQ(row.name, "Anna");
  EXPECT_EQ(row.picUrl, "p");
  // scoreChange is a text member, so the number 5 becomes "5"; score goes the other way, from
  // "120" to 120.
  EXPECT_EQ(row.scoreChange, "5");
  EXPECT_EQ(row.defaultIcon, 2);
  EXPECT_EQ(row.crownLevel, 3);
  EXPECT_EQ(row.frameId, 9);
  EXPECT_EQ(row.score, 120);
  EXPECT_EQ(row.isRobot, 1);
  EXPECT_EQ(row.rankNo, 6);

  // One text is read as both record types, so it holds the members of both. The loop checks what
  // they share through their base, the lines after it what each adds.
  const char* item = R"({"uuid":"u1","name":"Anna","picUrl":"p","defaultIcon":2,"guildName":"g","region":"DE",)"
                     R"("rank":"1","maxValue":60,"masterLevel":3,"maxLevel":61,"maxMedal":"7","maxTrophy":8})";
  const PersonalRankItemData ranked = PersonalRankItemData::FromJson(Parsed(item));
  const FriendItemData friendItem = FriendItemData::FromJson(Parsed(item));
  // The casts bring both pointers to one type; a braced list of two different pointer types would
  // not compile here.
  for (const ItemDataBase* base :
       {static_cast<const ItemDataBase*>(&ranked), static_cast<const ItemDataBase*>(&friendItem)}) {
    EXPECT_EQ(base->uuid, "u1");
    EXPECT_EQ(base->name, "Anna");
    EXPECT_EQ(base->picUrl, "p");
    EXPECT_EQ(base->defaultIcon, 2);
    EXPECT_EQ(base->guildName, "g");
    EXPECT_EQ(base->region, "DE");
  }
  EXPECT_EQ(ranked.rank, 1);
  EXPECT_EQ(ranked.maxValue, 60);
  EXPECT_EQ(ranked.masterLevel, 3);
  EXPECT_EQ(friendItem.maxLevel, 61);
  EXPECT_EQ(friendItem.maxMedal, 7);
  EXPECT_EQ(friendItem.maxTrophy, 8);
  EXPECT_EQ(friendItem.masterLevel, 3);
}

TEST(TournamentReplies, TheMessagesReadTheirHeaderAndTheirOwnMembers) {
  // One text holds the members of several messages, and each type takes out its own. Members meant
  // for another message must not disturb it.
  const Json json = Parsed(R"({"resultCode":"2","serverTime":1760000000000,"chamId":7,"roomId":"3","rank":4,)"
                           R"("award":"10010_50","winPointReward":"5","quality":1,"rankList":[{"uuid":"u1"},3],)"
                           R"("rankMinVersion":"1.2.0","maxLevel":"40100","announcement":"Hallo","minVersion":"1.0.0",)"
                           R"("adTraceTipMode":"1","championship":[{"chamId":9}]})");
  const SCEnterGroupMsg group = SCEnterGroupMsg::FromJson(json);
  EXPECT_EQ(group.resultCode, 2);
  EXPECT_EQ(group.serverTime, 1760000000000);
  EXPECT_EQ(group.chamId, 7);
  EXPECT_EQ(group.roomId, 3);
  EXPECT_EQ(group.rank, 4);
  const SCUploadScore upload = SCUploadScore::FromJson(json);
  EXPECT_EQ(upload.resultCode, 2);
  EXPECT_EQ(upload.rank, 4);
  const SCGetCurChampAwardAndRank award = SCGetCurChampAwardAndRank::FromJson(json);
  EXPECT_EQ(award.serverTime, 1760000000000);
  EXPECT_EQ(award.rank, 4);
  EXPECT_EQ(award.award, "10010_50");
  EXPECT_EQ(award.winPointReward, 5);
  const SCRanklistMsg list = SCRanklistMsg::FromJson(json);
  EXPECT_EQ(list.quality, 1);
  // The bare 3 behind the first row is no object. It is skipped, not read as a row of defaults, so
  // one row is left.
  ASSERT_EQ(list.rankList.size(), 1);
  EXPECT_EQ(list.rankList[0].uuid, "u1");
  const SCServerConfig config = SCServerConfig::FromJson(json);
  EXPECT_EQ(config.rankMinVersion, "1.2.0");
  EXPECT_EQ(config.maxLevel, 40100);
  EXPECT_EQ(config.announcement, "Hallo");
  EXPECT_EQ(config.minVersion, "1.0.0");
  EXPECT_EQ(config.adTraceTipMode, "1");
  ASSERT_EQ(config.championship.size(), 1);
  EXPECT_EQ(config.championship[0].chamId, 9);
  // A reply without serverTime gives nullopt and not 0, so a caller can tell a missing clock from
  // a time.
  EXPECT_EQ(SCEnterGroupMsg::FromJson(Parsed("{}")).serverTime, std::nullopt);
}

TEST(TournamentReplies, AMissingOrMistypedMemberReadsAsNothing) {
  // Each value has the wrong type for its member: a list, an object, null and a boolean. None is
  // converted, so [7] does not become 7 and true does not become 1; the defaults stay.
  const Json json = Parsed(R"({"chamId":[7],"award":{"a":1},"startTime":null,"limitLevel":true})");
  const ChampionshipConfig config = ChampionshipConfig::FromJson(json);
  EXPECT_EQ(config.chamId, 0);
  EXPECT_EQ(config.award, "");
  EXPECT_EQ(config.startTime, 0);
  EXPECT_EQ(config.limitLevel, 0);
  EXPECT_EQ(UserRank::FromJson(json).name, "");
  EXPECT_EQ(FriendItemData::FromJson(Parsed("{}")).maxLevel, 0);
}

/// The header that every request opens with, as `Header` writes it.
template <class Request>
Request WithHeader(Request request) {
  // Fixed values overwrite the header, above all the client time, so that the written text is the
  // same on each run. The request comes back as its own type, and callers can go on to set members
  // such as score.
  request.uuid = "u1";
  request.version = "1.2.3";
  request.os = 1;
  request.platform = 2;
  request.clientTime = 1760000000;
  return request;
}

// The backend reads these bodies; their text is pinned, the order of the members included.
TEST(TournamentRequests, WriteTheHeaderAndThenTheirOwnMembers) {
  test::GameDriver game(test::PlayerAtLevel(40));
  // The expected texts are put together from this header and a request's own part, which is why
  // those parts begin with a comma.
  const QString header = R"("uuid":"u1","version":"1.2.3","os":1,"platform":2,"clientTime":1760000000)";
  CSJoinChampion join = WithHeader(CSJoinChampion());
  // Must be written out in full digits: a score cut to 32 bits or put in exponent form would not
  // match the text below.
  join.score = 9'000'000'000;
  CSUploadScore upload = WithHeader(CSUploadScore());
  upload.score = 120;
  upload.roomId = 3;
  CSGetRankList list = WithHeader(CSGetRankList());
  list.chamId = 7;
  list.roomId = 3;
  CSGetCurChampAwardAndRank award = WithHeader(CSGetCurChampAwardAndRank());
  award.chamId = 7;
  CSDoReward claim = WithHeader(CSDoReward());
  claim.chamId = 8;
  CSAppleRevokeinfo revoke = WithHeader(CSAppleRevokeinfo());
  revoke.code = "c0de";
  // The array holds base pointers, so ToJson has to reach the version of the request's own type
  // through them. It stores addresses only, and the requests above must outlive it.
  const std::pair<const CSRequestBase*, QString> cases[] = {
      {&join, R"(,"score":9000000000)"},    {&upload, R"(,"score":120,"roomId":3)"},
      {&list, R"(,"chamId":7,"roomId":3)"}, {&award, R"(,"chamId":7)"},
      {&claim, R"(,"chamId":8)"},           {&revoke, R"(,"code":"c0de")"},
  };
  for (const auto& [request, own] : cases) EXPECT_EQ(DumpJson(request->ToJson()), "{" + header + own + "}");
  // The base alone closes right after the header, with no comma left over.
  EXPECT_EQ(DumpJson(WithHeader(CSRequestBase()).ToJson()), "{" + header + "}");
}

TEST(TournamentRequests, WriteTheirListsMapsDefaultsAndAMissingNameAsNull) {
  test::GameDriver game(test::PlayerAtLevel(40));
  const QString header = R"("uuid":"u1","version":"1.2.3","os":1,"platform":2,"clientTime":1760000000)";
  const CSUploadData noValues = WithHeader(CSUploadData());
  CSUploadData values = WithHeader(CSUploadData());
  // The keys are set out of order and are written by number, 0, 9, 10. Sorted as text, 10 would
  // come before 9.
  values.typeValue = {{9, "3"}, {0, "Anna"}, {10, ""}};
  // The region is left alone here, so its default -1 goes out, the value that asks for the
  // worldwide list.
  const CSGetPersonalRankList world = WithHeader(CSGetPersonalRankList());
  CSGetPersonalRankList region = WithHeader(CSGetPersonalRankList());
  region.region = "DE";
  const CSGetFriendsData noFriends = WithHeader(CSGetFriendsData());
  CSGetFriendsData friends = WithHeader(CSGetFriendsData());
  // A list keeps the order it was given, f2 before f1, unlike the sorted map above.
  friends.fbId = {"f2", "f1"};
  // A name that was not set is written as null and not left out; the other role members go with
  // their defaults.
  const CSUpdateRoleinfo unnamed = WithHeader(CSUpdateRoleinfo());
  CSUpdateRoleinfo named = WithHeader(CSUpdateRoleinfo());
  named.name = "Anna";
  named.picUrl = "p";
  named.defaultIcon = 2;
  named.crownLevel = 3;
  named.frameId = 4;
  CSLogin login = WithHeader(CSLogin());
  login.curMedal = 5;
  login.curTrophy = 6;
  login.curLevel = 40040;
  login.masterLevel = 7;
  login.region = "AT";
  login.facebookId = "fb";
  // Serves two cases: the role request without a name, and the login, which writes the same role
  // members ahead of its own and leaves them unset here.
  const QString noRole = R"(,"name":null,"picUrl":"","defaultIcon":0,"crownLevel":0,"frameId":0)";
  const std::pair<const CSRequestBase*, QString> cases[] = {
      {&noValues, R"(,"typeValue":{})"},
      {&values, R"(,"typeValue":{"0":"Anna","9":"3","10":""})"},
      {&world, R"(,"region":"-1")"},
      {&region, R"(,"region":"DE")"},
      {&noFriends, R"(,"fbId":[])"},
      {&friends, R"(,"fbId":["f2","f1"])"},
      {&unnamed, noRole},
      {&named, R"(,"name":"Anna","picUrl":"p","defaultIcon":2,"crownLevel":3,"frameId":4)"},
      {&login,
       noRole + R"(,"curMedal":5,"curTrophy":6,"curLevel":40040,"masterLevel":7,"region":"AT","facebookId":"fb")"},
  };
  for (const auto& [request, own] : cases) EXPECT_EQ(DumpJson(request->ToJson()), "{" + header + own + "}");
}

TEST(TournamentReplies, ListsAndRecordsTakeOnlyTheirOwnShapeAndReadTheirRowsTolerantly) {
  // The 3 between the two objects is dropped and the rows close up, so the row with rankNo 4 ends
  // at index 1.
  const SCRanklistMsg list = SCRanklistMsg::FromJson(
      Parsed(R"({"resultCode":1,"quality":"2","rankList":[{"uuid":"u1","score":"120"},3,{"rankNo":"4"}]})"));
  EXPECT_EQ(list.resultCode, 1);
  EXPECT_EQ(list.quality, 2);
  ASSERT_EQ(list.rankList.size(), 2);
  EXPECT_EQ(list.rankList[0].uuid, "u1");
  EXPECT_EQ(list.rankList[0].score, 120);
  EXPECT_EQ(list.rankList[1].rankNo, 4);
  // An object in place of the list does not become a list of one row, and a list in place of a
  // number leaves 0.
  const SCRanklistMsg wrong = SCRanklistMsg::FromJson(Parsed(R"({"quality":[1],"rankList":{"uuid":"u1"}})"));
  EXPECT_EQ(wrong.quality, 0);
  EXPECT_TRUE(wrong.rankList.empty());

  // Parse takes raw text and gives nothing for a list, nor for an object without members, whereas
  // FromJson of the enter-group message reads "{}" as defaults.
  EXPECT_EQ(SCGetPersonalRankList::Parse("[1]"), std::nullopt);
  EXPECT_EQ(SCGetPersonalRankList::Parse("{}"), std::nullopt);
  // One bad member does not spoil the reply: masterLevel true reads as 0 and the row "x" is
  // skipped, while the rest is kept.
  const std::optional<SCGetPersonalRankList> ranks = SCGetPersonalRankList::Parse(
      R"({"serverTime":1760000000000,"rank":"3","maxValue":60,"masterLevel":true,"list":[{"uuid":"a","rank":"1"},"x"]})");
  ASSERT_TRUE(ranks);
  EXPECT_EQ(ranks->serverTime, 1760000000000);
  EXPECT_EQ(ranks->rank, 3);
  EXPECT_EQ(ranks->maxValue, 60);
  EXPECT_EQ(ranks->masterLevel, 0);
  ASSERT_EQ(ranks->list.size(), 1);
  EXPECT_EQ(ranks->list[0].uuid, "a");
  EXPECT_EQ(ranks->list[0].rank, 1);
  // This object has a member, so there is a reply to dereference, but its list has the wrong shape
  // and reads as no rows.
  EXPECT_TRUE(SCGetPersonalRankList::Parse(R"({"list":{"uuid":"a"}})")->list.empty());

  // The two nested records are optional and read apart from each other. Here the user info is good
  // and the reward is not; the next reply turns this round, and each time the good one must
  // survive.
  const SCLoginMsg login = SCLoginMsg::FromJson(
      Parsed(R"({"resultCode":"2","champUserInfo":{"chamId":"7","score":"9000000000"},"unClaimedReward":"x"})"));
  EXPECT_EQ(login.resultCode, 2);
  ASSERT_TRUE(login.champUserInfo);
  EXPECT_EQ(login.champUserInfo->chamId, 7);
  EXPECT_EQ(login.champUserInfo->score, 9'000'000'000);
  EXPECT_FALSE(login.unClaimedReward);
  const SCLoginMsg second =
      SCLoginMsg::FromJson(Parsed(R"({"champUserInfo":[1],"unClaimedReward":{"rank":"4","award":"10010_5"}})"));
  EXPECT_FALSE(second.champUserInfo);
  ASSERT_TRUE(second.unClaimedReward);
  EXPECT_EQ(second.unClaimedReward->rank, 4);
  EXPECT_EQ(second.unClaimedReward->award, "10010_5");
  // A missing record reads like one of the wrong shape, as no record and not as one full of
  // defaults.
  EXPECT_FALSE(SCLoginMsg::FromJson(Parsed("{}")).champUserInfo);
}

}  // namespace
}  // namespace zg
