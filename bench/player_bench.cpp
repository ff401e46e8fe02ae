#include <benchmark/benchmark.h>

#include "engine/base/text.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

// Both happen in the middle of a swipe, so each must stay well under a millisecond.

void SaveOnePreference(benchmark::State& state) {
  const GameDriver game({.offline = true});
  int number = 0;
  for ([[maybe_unused]] auto iteration : state)
    UPlayerPrefs::SetString("Progress", ToText(++number).leftJustified(2000));
}
BENCHMARK(SaveOnePreference)->Unit(benchmark::kMicrosecond)->UseRealTime();

void CreditACoin(benchmark::State& state) {
  const GameDriver game({.offline = true});
  for ([[maybe_unused]] auto iteration : state) {
    DataManager::Player().AddProp(ConfigData::GOLD_ID, 1, PropFrom::Command, /*reportReward=*/false);
  }
}
BENCHMARK(CreditACoin)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace zg::test
