/*
 * Pins the JSON text of the records kept for the cloud, the preference store and the server, and
 * how they behave on null, missing or mistyped input. Most tests build a record, compare its
 * dumped text character by character, then parse it back and compare again. The texts fix key
 * names, key order and the way unset values are written, so a change to any of these fails here
 * even if a round trip still works. Reading differs by record: the user record is strict about
 * types, while the consent record and the compensation gift convert between numbers and texts.
 */
#include "game/online/cloud/sync_records.h"

#include <gmock/gmock.h>

#include "game/online/consent/att_prompt_record.h"
#include "game/online/gifts/server_compensate_data.h"

namespace zg {
namespace {

// An entry counts only with one colon and something on both sides of it. In the third case
// UserData has no colon, Achiv has two, one entry has no name and Chest has no version, which
// leaves DailyData alone. When a name comes twice, the later version wins: UserData ends at 2.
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
  // Semicolons stand between the entries, with none after the last one.
  EXPECT_EQ(FormatModuleVer({{"DailyData", "1"}, {"UserData", "2"}}), "DailyData:1;UserData:2");
}

TEST(SyncRecords, AUserRecordReadsNullCountsAsANewPlayersAndRoundTrips) {
  // A null level or coin count falls back to a starting value, 40000 and 200, while Hint, missing
  // here, becomes 0. A theme value that is an object instead of an array gives an empty list, and
  // the missing optional parts stay unset.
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
  // Comparing the two JSON values covers whatever the record writes, so a field that is written
  // but not read back shows up here.
  EXPECT_EQ(back.ToJson(), user.ToJson());
  for (const char* key : UserBase::RequiredKeys()) EXPECT_TRUE(user.ToJson().contains(key)) << key;
}

// The cloud keeps the user record as this text; it reads numbers only as numbers and texts only as texts.
TEST(SyncRecords, TheUserRecordKeepsItsTextAndReadsStrictly) {
  // A record built in code starts with level 0 and 0 coins; the 40000 and 200 come only from
  // reading JSON. Unset optional parts are still written, as null, so their keys stay present.
  EXPECT_EQ(DumpJson(UserBase().ToJson()),
            R"({"Level":0,"Daily":0,"Coin":0,"Theme":[],"Date":"","EndlessLevelIndex":0,"Shuffle":0,"Hint":0,)"
            R"("Spyglass":0,"InstallDay":"","CrownCup":0,"BuyIap":null,"IceBreakFlag":"","UserType":null,)"
            R"("DailyReward":null,"TourHighestScore":0,"HeadFrameJson":null,"HeadIconJson":null,)"
            R"("MainLevelOnLastTrigerEndless":0})");
  UserBase user;
  user.Level = 40011;
  user.Daily = 2;
  user.Coin = 900;
  user.Theme = {3, 1};
  user.Date = "2026-06-10";
  user.EndlessLevelIndex = 4;
  user.Shuffle = 5;
  user.Hint = 6;
  user.Spyglass = 7;
  user.InstallDay = "2026-06-01";
  user.CrownCup = 8;
  user.BuyIap = ParseJson(R"({"g1":{"id":"p"}})").value();
  user.IceBreakFlag = "1";
  user.UserType = UserTypeData{.userType = 1003};
  user.DailyReward = DailyRewardSyncData{.LastSignTime = "06/10/2026", .TotalSignCount = 3, .IsGetDailyReward = 1};
  user.TourHighestScore = 9;
  user.HeadFrameJson = "[1]";
  // Empty but set: it must be written as an empty text, which is different from the null of an
  // unset value.
  user.HeadIconJson = "";
  user.MainLevelOnLastTrigerEndless = 40100;
  const QString text =
      R"({"Level":40011,"Daily":2,"Coin":900,"Theme":[3,1],"Date":"2026-06-10","EndlessLevelIndex":4,"Shuffle":5,)"
      R"("Hint":6,"Spyglass":7,"InstallDay":"2026-06-01","CrownCup":8,"BuyIap":{"g1":{"id":"p"}},"IceBreakFlag":"1",)"
      R"("UserType":{"userType":1003,"campaignStateLevel":0,"campaignStateInstallDay":0,"highiapStateLevel":0,)"
      R"("highiapStateInstallDay":0},"DailyReward":{"LastSignTime":"06/10/2026","TotalSignCount":3,)"
      R"("IsGetDailyReward":1},"TourHighestScore":9,"HeadFrameJson":"[1]","HeadIconJson":"",)"
      R"("MainLevelOnLastTrigerEndless":40100})";
  EXPECT_EQ(DumpJson(user.ToJson()), text);
  // Goes from text to record and back to text, so a key that is written but read under another
  // name would lose its value here.
  EXPECT_EQ(DumpJson(UserBase::FromJson(ParseJson(text).value()).ToJson()), text);

  // Wrongly typed values are dropped one at a time and do not spoil the rest. The text 40011 is no
  // level, so 40000 stands in; the hint 2.0 is a number and gives 2; the theme list keeps 1 and 3
  // and loses the text and the boolean. DailyReward keeps its valid flag although its count is a
  // text, but a UserType that is no object becomes unset.
  const UserBase mistyped = UserBase::FromJson(
      ParseJson(R"({"Level":"40011","Coin":[1],"Hint":2.0,"Theme":[1,"2",true,3],"Date":5,"BuyIap":[1],)"
                R"("UserType":"x","DailyReward":{"TotalSignCount":"3","IsGetDailyReward":1},"HeadFrameJson":1,)"
                R"("HeadIconJson":"[]","IceBreakFlag":null})")
          .value());
  EXPECT_EQ(DumpJson(mistyped.ToJson()),
            R"({"Level":40000,"Daily":0,"Coin":200,"Theme":[1,3],"Date":"","EndlessLevelIndex":0,"Shuffle":0,"Hint":2,)"
            R"("Spyglass":0,"InstallDay":"","CrownCup":0,"BuyIap":null,"IceBreakFlag":"","UserType":null,)"
            R"("DailyReward":{"LastSignTime":"","TotalSignCount":0,"IsGetDailyReward":1},"TourHighestScore":0,)"
            R"("HeadFrameJson":null,"HeadIconJson":"[]","MainLevelOnLastTrigerEndless":0})");
  // A document that is no object at all reads like one without any values.
  EXPECT_EQ(UserBase::FromJson(ParseJson("[1]").value()).Level, 40000);
}

TEST(SyncRecords, OnlyTheUserRecordsOwnKeysMayBeWrittenOneByOne) {
  for (const char* key : {"Level", "Coin", "Theme", "Spyglass", "MainLevelOnLastTrigerEndless"})
    EXPECT_TRUE(UserBase::IsSyncKey(key)) << key;
  // DailyReward is part of the written record and is still refused as a single key, so this check
  // is narrower than the list of keys in the text above.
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
  // The values are given by position: pos comes first, then level.
  EXPECT_EQ(DumpJson(ATTPromptRecord{1002, 40025}.ToJson()), R"({"pos":1002,"level":40025})");

  // The cloud's own records take numbers only as numbers and texts only as texts.
  const Json mistyped = ParseJson(R"({"GlobalVersion":"3","Device":4,"userType":"1003","campaignStateLevel":4.0,)"
                                  R"("LastSignTime":5,"TotalSignCount":"3"})")
                            .value();
  // One object feeds three readers, each of which picks out its own keys and ignores the others. A
  // version given as the text 3 therefore reads as 0 instead of being converted.
  const PreCheckSyncData checkBack = PreCheckSyncData::FromJson(mistyped);
  EXPECT_EQ(checkBack.GlobalVersion, 0);
  EXPECT_EQ(checkBack.Device, "");
  EXPECT_EQ(UserTypeData::FromJson(mistyped).userType, 0);
  // 4.0 has a fraction part in the text but is still a number, so it is accepted as 4.
  EXPECT_EQ(UserTypeData::FromJson(mistyped).campaignStateLevel, 4);
  EXPECT_EQ(DailyRewardSyncData::FromJson(mistyped).LastSignTime, "");
  EXPECT_EQ(DailyRewardSyncData::FromJson(mistyped).TotalSignCount, 0);
  EXPECT_EQ(DumpJson(PreCheckSyncData::FromJson(check.ToJson()).ToJson()), DumpJson(check.ToJson()));
  EXPECT_EQ(DumpJson(UserTypeData::FromJson(type.ToJson()).ToJson()), DumpJson(type.ToJson()));
  EXPECT_EQ(DumpJson(DailyRewardSyncData::FromJson(gift.ToJson()).ToJson()), DumpJson(gift.ToJson()));
  // The consent record is read tolerantly.
  const ATTPromptRecord prompt = ATTPromptRecord::FromJson(ParseJson(R"({"pos":"1003","level":[1]})").value());
  // Here the text 1003 is converted to a number, unlike in the cloud records. An array cannot be
  // converted and gives 0.
  EXPECT_EQ(prompt.pos, 1003);
  EXPECT_EQ(prompt.level, 0);
}

TEST(SyncRecords, ACompensationGiftKeepsItsTextAndNeedsTheCodeZero) {
  // The fields are texts even where they hold numbers, and porpID and count carry two values each,
  // joined by an ampersand.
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
  // The text starts with a code of 0 although the gift sets none here; without it the gift could
  // not be read back.
  EXPECT_EQ(DumpJson(gift.ToJson()), text);
  EXPECT_EQ(ServerCompensateData::FromJson(ParseJson(text).value()), gift);
  // Reading converts: the code may be the text 0, the number 10010 becomes a text and a null count
  // becomes an empty one.
  const auto numbers = ServerCompensateData::FromJson(ParseJson(R"({"code":"0","porpID":10010,"count":null})").value());
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->porpID, "10010");
  EXPECT_EQ(numbers->count, "");
  // A missing code is refused just like a code of 1; it is not taken as 0. The result is then
  // empty, not a gift with blank fields.
  for (const char* refused : {R"({"code":1,"porpID":"10010"})", R"({"porpID":"10010"})", "[]"})
    EXPECT_FALSE(ServerCompensateData::FromJson(ParseJson(refused).value())) << refused;
}

}  // namespace
}  // namespace zg
