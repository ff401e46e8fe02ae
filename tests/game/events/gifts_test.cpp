#include <gmock/gmock.h>

#include "game/core/game_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/gifts/ui_daily_reward.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::Pair;

std::vector<DailyGiftConfig> Rows(std::initializer_list<int> weights) {
  std::vector<DailyGiftConfig> rows;
  int id = 1;
  for (const int weight : weights) rows.push_back({.id = id++, .Probability = weight});
  return rows;
}

TEST(DailyGift, TheCycleOf30AndTheWeightedDraw) {
  EXPECT_THAT(UIDailyReward::DayOfCycle(1), Pair(1, false));
  EXPECT_THAT(UIDailyReward::DayOfCycle(30), Pair(30, false));
  EXPECT_THAT(UIDailyReward::DayOfCycle(31), Pair(1, true));
  EXPECT_THAT(UIDailyReward::DayOfCycle(61), Pair(1, true));
  EXPECT_THAT(UIDailyReward::DayOfCycle(60), Pair(30, true));

  // "At least r": r = 0 takes the first row whatever its weight.
  const std::vector<DailyGiftConfig> rows = Rows({0, 5, 5});
  const std::vector<std::pair<int, int>> draws = {{0, 1}, {1, 2}, {5, 2}, {6, 3}, {9, 3}};
  for (const auto& [r, id] : draws) EXPECT_EQ(UIDailyReward::Draw(rows, r)->id, id) << r;
  EXPECT_EQ(UIDailyReward::Draw(Rows({0, 0}), 0)->id, 1);
}

TEST(DailyGift, EveryDayOfBothCyclesHasGifts) {
  GameDriver game;
  for (int type = 0; type <= 1; ++type) {
    for (int day = 1; day <= 30; ++day) {
      EXPECT_FALSE(DataManager::Instance()
                       .SelectConfigArrayT<DailyGiftConfig>({{"days", "=", day}, {"Rewardtype", "=", type}})
                       .empty())
          << day << " " << type;
    }
  }
}

TEST(DailyGift, OneBoxAnOpeningGrantsTheGiftAndItIsOfferedAgainTheNextDay) {
  GameDriver game(PlayerAtLevel(10));
  PlayerData& player = DataManager::Player();
  UPlayerPrefs::SetInt("TotalRegister", 31);
  EXPECT_TRUE(UIDailyReward::TryQueue());
  game.WaitForPage("DailyReward");
  std::map<int, int> before;
  for (const int id : {10010, 10011, 10013}) before[id] = player.GetPropCount(id);

  game.Tap("DailyReward", "Panel/Gifts/Gift2");
  EXPECT_FALSE(StageDriver::CanTap(GameDriver::Find("DailyReward", "Panel/Gifts/Gift0")));  // one gift an opening
  game.WaitForPage("GameReward");
  EXPECT_TRUE(GameDriver::Find("GameReward", "DoubleButton").IsActive());  // the gift may be doubled by a video
  game.Tap("GameReward", "ClaimTextButton");
  game.WaitForPageClosed("GameReward");
  int gained = 0;
  for (const auto& [id, count] : before) gained += player.GetPropCount(id) > count ? 1 : 0;
  EXPECT_EQ(gained, 1);  // one gift of the later cycle's first day
  EXPECT_EQ(UPlayerPrefs::GetInt("TotalRegister"), 32);
  EXPECT_EQ(UPlayerPrefs::GetInt("GiftIsGet"), 1);
  EXPECT_EQ(UPlayerPrefs::GetString("LastSignTime"), "06/10/2026");
  game.Tap("DailyReward", "CloseButton");
  game.WaitForPageClosed("DailyReward");

  // Not again today; the next day at midnight of the server clock, again.
  EXPECT_FALSE(UIDailyReward::TryQueue());
  GameManager::Instance().UpdateTimeStamp(QDateTime(QDate(2026, 6, 11), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
  EXPECT_TRUE(UIDailyReward::TryQueue());
  EXPECT_EQ(UPlayerPrefs::GetInt("GiftIsGet"), 0);
}

TEST(DailyGift, ADayWithoutGiftsDoesNotUseTheGiftUp) {
  GameDriver game(PlayerAtLevel(10));
  UPlayerPrefs::SetInt("TotalRegister", 0);  // a day of the cycle that has no rows
  game.OpenPage("DailyReward");
  game.Tap("DailyReward", "Panel/Gifts/Gift1");
  game.Advance(1);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  EXPECT_EQ(UPlayerPrefs::GetInt("TotalRegister", 1), 0);
  EXPECT_EQ(UPlayerPrefs::GetInt("GiftIsGet"), 0);
}

}  // namespace
}  // namespace zg::test
