#include "game/online/cloud/sync_records.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace zg
