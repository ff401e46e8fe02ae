#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/board/game_controller.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/shop/ad_manager.h"
#include "game/shop/ads/fly_icon_ad_logic.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

// Each amount added is the difference to the wanted value, so the result does not depend on what
// the level 27 player starts with: a balance of 200 would get -190 and end at 10.
SavedState ShortOfEverything() {
  return PlayerAtLevel(27).With([] {
    PlayerData& player = DataManager::Player();
    player.AddProp(ConfigData::HINT_ID1, -player.GetPropCount(ConfigData::HINT_ID1), PropFrom::Unknown);
    player.AddProp(ConfigData::GOLD_ID, 10 - player.GetBalance(), PropFrom::Unknown);
  });
}

int MarkedTiles() {
  int marked = 0;
  for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) marked += cell->HintFind() ? 1 : 0;
  return marked;
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The close button is
// tapped after the video's full length plus 0.2 seconds.
void PlayVideoToTheEnd(GameDriver& game) {
  const Node card = game.GetStandIns().ads->Card();
  ASSERT_TRUE(card);
  game.Advance(PlaceholderAds::kVideoSeconds + 0.2);
  game.TapWhenReady(card.Find("Card/CloseButton"));
  game.Step(2);
}

/// Once the advertising library is ready, the player starts the current level.
void StartALevelWithAdsReady(GameDriver& game, BoardPlayer& player) {
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
  player.StartLevel();
}

TEST(AdProp, APlayerShortOfCoinsUsesTheSpyglassForAVideo) {
  GameDriver game(ShortOfEverything());
  BoardPlayer player(game);
  StartALevelWithAdsReady(game, player);
  game.Tap("UIGameMenu", "Panel/Props/Root/10002");
  game.WaitForPage("UIAdFreeProp");
  game.Tap("UIAdFreeProp", "FreeButton");
  PlayVideoToTheEnd(game);
  game.WaitForPageClosed("UIAdFreeProp");
  game.Advance(0.8);
  EXPECT_EQ(MarkedTiles(), 1);
  // The balance is still 10, so the video and not the coins paid for the mark.
  EXPECT_EQ(DataManager::Player().GetBalance(), 10);
}

TEST(AdProp, TheFlyIconComesAfterWrongSwipesAndItsVideoGivesTheProp) {
  GameDriver game(ShortOfEverything());
  BoardPlayer player(game);
  StartALevelWithAdsReady(game, player);
  FlyIconADLogic& rule = *ADManager::Instance().FlyIcon();
  // Three wrong swipes are enough to bring the icon; the fourth, further down, must leave the
  // day's count at 1.
  for (int wrong = 0; wrong < 3; ++wrong) player.SwipeWrongWord();
  game.Step();
  ASSERT_TRUE(rule.Icon());
  EXPECT_TRUE(rule.Icon().IsActive());
  EXPECT_EQ(rule.AppearedToday(), 1);
  // Once a level.
  player.SwipeWrongWord();
  EXPECT_EQ(rule.AppearedToday(), 1);

  game.TapWhenReady(rule.Icon().Find("WatchButton_Pos/WatchButton_A"));
  game.WaitForPage("UIAdFlyIconPanel");
  game.Tap("UIAdFlyIconPanel", "UseButton");
  PlayVideoToTheEnd(game);
  game.WaitForPageClosed("UIAdFlyIconPanel");
  game.Advance(0.8);
  EXPECT_EQ(MarkedTiles(), 1);
}

// The icon follows the board's run of wrong swipes: a found answer ends the run, and a spyglass used after it does not
// bring the icon, although three wrong swipes came before.
TEST(AdProp, AFoundAnswerEndsTheRunOfWrongSwipesThatBringsTheFlyIcon) {
  // The base state has no spyglass, so adding one gives exactly one, and a single use below
  // empties the stock.
  GameDriver game(
      ShortOfEverything().With([] { DataManager::Player().AddProp(ConfigData::HINT_ID1, 1, PropFrom::Unknown); }));
  BoardPlayer player(game);
  StartALevelWithAdsReady(game, player);
  FlyIconADLogic& rule = *ADManager::Instance().FlyIcon();
  // Holding a spyglass, the player is not offered one.
  for (int wrong = 0; wrong < 3; ++wrong) player.SwipeWrongWord();
  player.SwipeAnswer();
  game.Step();
  game.Tap("UIGameMenu", "Panel/Props/Root/10002");
  game.Advance(0.8);
  // From here on the player is short again. Were a spyglass left, the missing icon would prove
  // nothing about the ended run.
  ASSERT_EQ(DataManager::Player().GetPropCount(ConfigData::HINT_ID1), 0);
  EXPECT_EQ(rule.AppearedToday(), 0);
  // Either no icon was ever made or it is there but inactive; both count as not offered.
  EXPECT_FALSE(rule.Icon() && rule.Icon().IsActive());

  player.WaitUntilPlayable();
  // A fresh run of three brings the icon, so the earlier swipes were forgotten and the rule was
  // not switched off for the level.
  for (int wrong = 0; wrong < 3; ++wrong) player.SwipeWrongWord();
  game.Step();
  EXPECT_EQ(rule.AppearedToday(), 1);
  ASSERT_TRUE(rule.Icon());
  EXPECT_TRUE(rule.Icon().IsActive());
}

}  // namespace
}  // namespace zg::test
