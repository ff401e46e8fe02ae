/*
 * Walks the solo reward track from zero to its maximum score, with a restart midway, checking
 * which box is open and how many remain.
 */
#include <gmock/gmock.h>

#include "game/tournament/tournament_solo_rewards_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

TEST(TournamentSoloRewardsManager, OpensTheBoxThatTheScoreReachesAndListsThoseAhead) {
  GameDriver game(GameOptions{.state = PlayerAtLevel(40), .offline = true});
  TournamentSoloRewardsManager& track = TournamentSoloRewardsManager::Instance();
  track.Reset();
  ASSERT_EQ(track.MaxScore(), 50);
  EXPECT_FALSE(track.GetCurrentGift());
  EXPECT_EQ(track.GetTheRestGifts().size(), 3U);

  // Ten points land exactly on the first threshold; the box now open no longer counts as ahead, so
  // three become two.
  for (int i = 0; i < 10; ++i) track.AddScore();
  ASSERT_TRUE(track.GetCurrentGift());
  EXPECT_EQ(track.GetCurrentGift()->Id, 1);
  EXPECT_EQ(track.GetTheRestGifts().size(), 2U);
  track.AddScore();
  EXPECT_FALSE(track.GetCurrentGift());  // between two boxes

  game.Restart();
  TournamentSoloRewardsManager& again = TournamentSoloRewardsManager::Instance();
  EXPECT_EQ(again.CurrentScore(), 11);
  // Counting on from the 11 points kept over the restart, 39 more end exactly on the maximum of
  // 50.
  for (int i = 11; i < 50; ++i) again.AddScore();
  EXPECT_TRUE(again.ClaimedAllRewards());
  EXPECT_TRUE(again.GetTheRestGifts().empty());
  again.Reset();
  EXPECT_EQ(again.CurrentScore(), 0);
}

}  // namespace
}  // namespace zg::test
