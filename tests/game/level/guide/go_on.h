#pragma once

#include "support/game_driver.h"

namespace zg::test {

/// Claims what the level-complete panel hands out, and taps its next-level button.
inline void GoOn(GameDriver& game) {
  const auto next = [] { return GameDriver::Find("UIGameMenu").FindDescendant("LevelButton"); };
  for (int frame = 0; frame < 30 * 60; frame += 6) {
    if (GameDriver::IsOpen("GameReward") && GameDriver::CanTap(GameDriver::Find("GameReward", "ClaimButton"))) {
      game.Tap(GameDriver::Find("GameReward", "ClaimButton"));
    } else if (GameDriver::CanTap(next())) {
      return game.Tap(next());
    }
    game.Step(6);
  }
  throw DriverError("The next-level button never came.");
}

}  // namespace zg::test
