#include <gmock/gmock.h>

#include "game/board/game_controller.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/level/answers/ui_answer_new.h"
#include "game/level/props/ui_prop_item.h"
#include "game/level/ui_game_menu.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

UiGameMenu& Page() { return *PageManager::Instance().GetActivePage<UiGameMenu>("UIGameMenu"); }

TEST(LevelPage, SwipedLettersShowInTheBoxAndTheAnswerFliesIntoItsSlotWithPraise) {
  GameDriver game(PlayerAtLevel(27));
  BoardPlayer player(game);
  player.StartLevel();
  const auto answers = BoardPlayer::Board().FindAllAnswer();
  const WordAnswer first = answers.front();
  const auto slots = first.Slots();
  game.Press(BoardPlayer::Board().GetCellPosition(slots.front().column, slots.front().row));
  game.MoveTo(BoardPlayer::Board().GetCellPosition(slots.back().column, slots.back().row));
  game.Step(2);
  EXPECT_EQ(GameDriver::TextOf("UIGameMenu", "Panel/Top/Select/Text"), first.Answer);
  game.Release();
  game.Step();
  EXPECT_FALSE(GameDriver::Find("UIGameMenu", "Panel/Top/Select").IsActive());

  TextBgAdapter* slot = Page().Answers()->GetAnswerItem(first.Answer);
  ASSERT_NE(slot, nullptr);
  EXPECT_FALSE(slot->AnswerFound());
  game.Advance(0.7);
  EXPECT_TRUE(slot->AnswerFound());

  player.SwipeAnswer();
  game.Advance(0.2);
  EXPECT_TRUE(GameDriver::Find("UIGameMenu", "Good_DE").IsActive());
  player.WinLevel();
}

TEST(LevelPage, PropsComeFromStockThenCoinsAndWhenShortTheShopIsAsked) {
  GameDriver game(PlayerAtLevel(27).With([] {
    PlayerData& player = DataManager::Player();
    player.AddProp(ConfigData::HINT_ID1, 1 - player.GetPropCount(ConfigData::HINT_ID1), PropFrom::Unknown);
    player.AddProp(ConfigData::GOLD_ID, 70 - player.GetBalance(), PropFrom::Unknown);
  }));
  BoardPlayer player(game);
  player.StartLevel();
  const auto tap = [&] {
    game.Tap("UIGameMenu", "Panel/Props/Root/10002");
    game.Advance(0.8);
  };
  PlayerData& wallet = DataManager::Player();
  tap();
  EXPECT_EQ(wallet.GetPropCount(ConfigData::HINT_ID1), 0);
  EXPECT_EQ(wallet.GetBalance(), 70);
  tap();
  EXPECT_EQ(wallet.GetBalance(), 10);
  int marked = 0;
  for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) marked += cell->HintFind() ? 1 : 0;
  EXPECT_EQ(marked, 2);

  tap();  // ten coins short of a third
  EXPECT_EQ(wallet.GetBalance(), 10);
  EXPECT_EQ(ShopManager::Instance().BuyFrom, ShopEntry::OutOfCoins);
  EXPECT_EQ(ShopManager::Instance().buyAddress, BuyAddress::BuySpyglass);

  game.Restart();
  player.StartLevel();
  marked = 0;
  for (const auto& cell : BoardPlayer::Board().Tiles().AllCells()) marked += cell->HintFind() ? 1 : 0;
  EXPECT_EQ(marked, 2);
}

}  // namespace
}  // namespace zg::test
