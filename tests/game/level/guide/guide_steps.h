#pragma once

#include "game/board/game_controller.h"
#include "support/board_player.h"

namespace zg::test {

/// How far a highlight frame lies from the middle of the word's tiles, in design pixels, not counting its lowering.
inline float FrameOffset(const QString& page, const QString& frame, const QString& word) {
  const GameController& board = BoardPlayer::Board();
  const auto slots = board.Tiles().Letters().Readable({word}).at(0).Slots();
  const Vec2 middle = (board.GetCellPosition(slots.front().column, slots.front().row) +
                       board.GetCellPosition(slots.back().column, slots.back().row)) *
                      0.5F;
  const Vec2 lowered{0, 11 * board.MapSizeConfig().CellScale / Node::kPixelsPerUnit};
  return (GameDriver::Find(page, frame).Position() + lowered - middle).Length() * Node::kPixelsPerUnit;
}

/// Claims what the level-complete panel hands out, lets a chest that has just begun introduce itself, and taps the
/// next-level button.
inline void GoOn(GameDriver& game) {
  const auto next = [] { return GameDriver::Find("UIGameMenu").FindDescendant("LevelButton"); };
  constexpr auto kChest = "UIPersonalTreasureChestDescription";
  for (int frame = 0; frame < 30 * 60; frame += 6) {
    if (GameDriver::IsOpen("GameReward") && GameDriver::CanTap(GameDriver::Find("GameReward", "ClaimButton"))) {
      game.Tap(GameDriver::Find("GameReward", "ClaimButton"));
    } else if (GameDriver::IsOpen(kChest) && GameDriver::CanTap(GameDriver::Find(kChest, "CloseButton"))) {
      game.Tap(GameDriver::Find(kChest, "CloseButton"));
    } else if (GameDriver::CanTap(next())) {
      return game.Tap(next());
    }
    game.Step(6);
  }
  throw DriverError("The next-level button never came.");
}

}  // namespace zg::test
