/*
 * Times, by the wall clock, how long the game takes to restart for a player at level 60.
 */
#include <benchmark/benchmark.h>

#include "support/game_driver.h"

namespace zg::test {
namespace {

void StartOfAReturningPlayer(benchmark::State& state) {
  GameDriver game(PlayerAtLevel(60));
  for ([[maybe_unused]] auto iteration : state) game.Restart();
}
BENCHMARK(StartOfAReturningPlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zg::test
