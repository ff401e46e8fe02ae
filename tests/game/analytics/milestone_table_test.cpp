/*
 * Builds one milestone table from seven rows and checks which are kept, under which key, and with
 * what channels and time limit. Each event type has its own index, while one map by event name
 * covers the rows that were loaded.
 */
#include "game/analytics/hub/milestone_table.h"

#include <gmock/gmock.h>

#include <limits>

namespace zg::test {
namespace {

// TargetValue is the same in each row, so it cannot be what separates them.
UserTrackConfig Row(int id, int type, const char* name, const char* platform, const char* property = "",
                    int limitTime = 0, int userTag = 0) {
  UserTrackConfig row;
  row.Id = id;
  row.EventType = type;
  row.EventName = name;
  row.AndPlatform = platform;
  row.Property = property;
  row.LimitTime = limitTime;
  row.TargetValue = 100;
  row.AndUserTag = userTag;
  return row;
}

TEST(MilestoneTable, RowsAreIndexedByTheKeyOfTheirKindAndTheFirstOfANameWins) {
  const MilestoneTable table = MilestoneTable::From(
      {
          Row(1, 3, "coins_100", "1&0&1", "10010", 24),
          Row(2, 3, "coins_100", "1&1&1", "10003"),  // repeated name: left out
          Row(3, 4, "videos", "0&1", "1"),           // AppsFlyer only
          Row(4, 999, "silent", "0&0&0"),            // no channel: not loaded
          Row(5, 5, "bought", "1", ""),              // a buy-item row without product
          Row(6, 5, "bought_pack", "1", "pack_1"),
          Row(7, 1, "for_later", "1", "", 0, 999999),  // for players of a later version
      },
      /*newUserTag=*/120);

  ASSERT_TRUE(table.usePropOutputEvents.contains(10010));
  const EventOutputAttribute& coins = table.usePropOutputEvents.at(10010).front();
  EXPECT_EQ(coins.LimitTime, 24);
  // The platform text is read by position: Firebase, AppsFlyer, Facebook. "1&0&1" sets the first
  // and third; in "0&1" the missing third counts as off.
  EXPECT_EQ(coins.logPlatform, (LogPlatform{.firebase = true, .facebook = true}));
  EXPECT_FALSE(table.usePropOutputEvents.contains(10003));
  EXPECT_EQ(table.watchAdOutputEvents.at(1).front().logPlatform, LogPlatform{.appsflyer = true});
  // A limit of 0 is stored as the largest int, while 24 stays 24.
  EXPECT_EQ(table.watchAdOutputEvents.at(1).front().LimitTime, std::numeric_limits<int>::max());
  EXPECT_TRUE(table.buyItemOutputEvents.contains("pack_1"));

  QStringList names;
  for (const auto& [name, row] : table.eventOutPutConfigFromDb) names << name;
  // The tag 999999 exceeds the 120 given to From, so "for_later" is absent.
  EXPECT_THAT(names, testing::UnorderedElementsAre("coins_100", "videos", "bought_pack"));
}

}  // namespace
}  // namespace zg::test
