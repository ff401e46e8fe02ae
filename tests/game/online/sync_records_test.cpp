#include "game/online/cloud/sync_records.h"

#include <gmock/gmock.h>

#include "game/online/consent/att_prompt_record.h"
#include "game/online/gifts/server_compensate_data.h"

namespace zg {
namespace {

TEST(SyncRecords, ModuleVersionsParseAndSkipMalformedEntries) {
  const struct {
    const char* text;
    ModuleVersions versions;
  } cases[] = {
      {"", {}},
      {"DailyData:1;UserData:2", {{"DailyData", "1"}, {"UserData", "2"}}},
      {"DailyData:1;UserData;Achiv:1:2;:3;Chest:", {{"DailyData", "1"}}},
      {"UserData:1;UserData:2", {{"UserData", "2"}}},
  };
  for (const auto& [text, versions] : cases) EXPECT_EQ(ParseModuleVer(text), versions) << text;
  EXPECT_EQ(FormatModuleVer({{"DailyData", "1"}, {"UserData", "2"}}), "DailyData:1;UserData:2");
}

TEST(SyncRecords, AUserRecordReadsNullCountsAsANewPlayersAndRoundTrips) {
  const UserBase fresh = UserBase::FromJson(ParseJson(R"({"Level":null,"Coin":null,"Theme":{"a":1}})").value());
  EXPECT_EQ(fresh.Level, 40000);
  EXPECT_EQ(fresh.Coin, 200);
  EXPECT_EQ(fresh.Hint, 0);
  EXPECT_TRUE(fresh.Theme.empty());
  EXPECT_FALSE(fresh.UserType);
  EXPECT_FALSE(fresh.HeadFrameJson);

  UserBase user;
  user.Level = 40011;
  user.Coin = 900;
  user.Theme = {1, 100};
  user.UserType = UserTypeData{.userType = 1003, .campaignStateLevel = 4};
  user.DailyReward = DailyRewardSyncData{.LastSignTime = "2026-06-10", .TotalSignCount = 3};
  user.HeadIconJson = "[]";
  const UserBase back = UserBase::FromJson(user.ToJson());
  EXPECT_EQ(back.ToJson(), user.ToJson());
  for (const char* key : UserBase::RequiredKeys()) EXPECT_TRUE(user.ToJson().contains(key)) << key;
}

TEST(SyncRecords, OnlyTheUserRecordsOwnKeysMayBeWrittenOneByOne) {
  for (const char* key : {"Level", "Coin", "Theme", "Spyglass", "MainLevelOnLastTrigerEndless"})
    EXPECT_TRUE(UserBase::IsSyncKey(key)) << key;
  for (const char* key : {"Bee", "FrameCoin", "DailyReward", ""}) EXPECT_FALSE(UserBase::IsSyncKey(key)) << key;
}

// What the cloud, the preference store and the server keep of these records is pinned to the character.
TEST(SyncRecords, SmallRecordsKeepTheirTextAndHowStrictlyTheyRead) {
  const PreCheckSyncData check{.GlobalVersion = 3, .ModuleVersion = "UserData:2", .Device = "d1", .AppVer = "1.2.3"};
  EXPECT_EQ(DumpJson(check.ToJson()),
            R"({"GlobalVersion":3,"ModuleVersion":"UserData:2","Device":"d1","AppVer":"1.2.3"})");
  const UserTypeData type{.userType = 1003,
                          .campaignStateLevel = 4,
                          .campaignStateInstallDay = 5,
                          .highiapStateLevel = 6,
                          .highiapStateInstallDay = 7};
  EXPECT_EQ(DumpJson(type.ToJson()),
            R"({"userType":1003,"campaignStateLevel":4,"campaignStateInstallDay":5,"highiapStateLevel":6,)"
            R"("highiapStateInstallDay":7})");
  const DailyRewardSyncData gift{.LastSignTime = "06/10/2026", .TotalSignCount = 3, .IsGetDailyReward = 1};
  EXPECT_EQ(DumpJson(gift.ToJson()), R"({"LastSignTime":"06/10/2026","TotalSignCount":3,"IsGetDailyReward":1})");
  EXPECT_EQ(DumpJson(ATTPromptRecord{1002, 40025}.ToJson()), R"({"pos":1002,"level":40025})");

  // The cloud's own records take numbers only as numbers and texts only as texts.
  const Json mistyped = ParseJson(R"({"GlobalVersion":"3","Device":4,"userType":"1003","campaignStateLevel":4.0,)"
                                  R"("LastSignTime":5,"TotalSignCount":"3"})")
                            .value();
  const PreCheckSyncData checkBack = PreCheckSyncData::FromJson(mistyped);
  EXPECT_EQ(checkBack.GlobalVersion, 0);
  EXPECT_EQ(checkBack.Device, "");
  EXPECT_EQ(UserTypeData::FromJson(mistyped).userType, 0);
  EXPECT_EQ(UserTypeData::FromJson(mistyped).campaignStateLevel, 4);
  EXPECT_EQ(DailyRewardSyncData::FromJson(mistyped).LastSignTime, "");
  EXPECT_EQ(DailyRewardSyncData::FromJson(mistyped).TotalSignCount, 0);
  EXPECT_EQ(DumpJson(PreCheckSyncData::FromJson(check.ToJson()).ToJson()), DumpJson(check.ToJson()));
  EXPECT_EQ(DumpJson(UserTypeData::FromJson(type.ToJson()).ToJson()), DumpJson(type.ToJson()));
  EXPECT_EQ(DumpJson(DailyRewardSyncData::FromJson(gift.ToJson()).ToJson()), DumpJson(gift.ToJson()));
  // The consent record is read tolerantly.
  const ATTPromptRecord prompt = ATTPromptRecord::FromJson(ParseJson(R"({"pos":"1003","level":[1]})").value());
  EXPECT_EQ(prompt.pos, 1003);
  EXPECT_EQ(prompt.level, 0);
}

TEST(SyncRecords, ACompensationGiftKeepsItsTextAndNeedsTheCodeZero) {
  const ServerCompensateData gift{.userID = "u1",
                                  .porpID = "10010&10003",
                                  .count = "50&2",
                                  .badgeID = "7",
                                  .badgeNum = "1",
                                  .badgeExtral = "-1",
                                  .themeID = "2",
                                  .themeNum = "30",
                                  .LeveNum = "40100",
                                  .tagId = "3",
                                  .frameID = "5",
                                  .frameNum = "1",
                                  .chapterID = "9"};
  const QString text =
      R"({"code":0,"userID":"u1","porpID":"10010&10003","count":"50&2","badgeID":"7","badgeNum":"1",)"
      R"("badgeExtral":"-1","themeID":"2","themeNum":"30","LeveNum":"40100","tagId":"3","frameID":"5",)"
      R"("frameNum":"1","chapterID":"9"})";
  EXPECT_EQ(DumpJson(gift.ToJson()), text);
  EXPECT_EQ(ServerCompensateData::FromJson(ParseJson(text).value()), gift);
  const auto numbers = ServerCompensateData::FromJson(ParseJson(R"({"code":"0","porpID":10010,"count":null})").value());
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->porpID, "10010");
  EXPECT_EQ(numbers->count, "");
  for (const char* refused : {R"({"code":1,"porpID":"10010"})", R"({"porpID":"10010"})", "[]"})
    EXPECT_FALSE(ServerCompensateData::FromJson(ParseJson(refused).value())) << refused;
}

}  // namespace
}  // namespace zg
