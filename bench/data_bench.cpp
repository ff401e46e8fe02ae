/*
 * Times the game's two frequent database operations, a word look-up and the write of one row, on
 * real files in a temporary data folder. Each benchmark makes its FreshFolder first, so that the
 * databases open after the folder is set and close before it is deleted.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <random>

#include "engine/base/environment.h"
#include "game/data/config_loader.h"
#include "game/data/player/prop_local_data.h"
#include "game/data/player_database.h"
#include "game/data/sql/sqlite3_factory.h"

namespace zg::test {
namespace {

/// A player's folder of its own.
struct FreshFolder {
  FreshFolder() { Environment::SetDataDir(folder.path()); }
  QTemporaryDir folder;
};

/// Goal: under 50 microseconds. Half of the swipes are words, from all over the list.
void LexiconLookUp(benchmark::State& state) {
  const FreshFolder folder;
  SQLite3Operate lexicon = LoadLexicon();
  QVariantList swipes = lexicon.SelectColumn("SELECT Word FROM Lexicon").value();
  // The fixed seed gives the same order in each run.
  std::ranges::shuffle(swipes, std::mt19937(1));
  // Every second word gets a Q at its end, to make it a miss.
  for (qsizetype i = 0; i < swipes.size(); i += 2) swipes[i] = QString(swipes[i].toString() + 'Q');

  qsizetype next = 0;
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(lexicon.ValueExists("Lexicon", "Word", swipes[next++ % swipes.size()]));
  }
}
BENCHMARK(LexiconLookUp)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Goal: under 1 ms at the median.
void WriteThroughOfOneRow(benchmark::State& state) {
  const FreshFolder folder;
  SQLite3Operate config = SQLite3Factory::OpenToRead("Static.db", true);
  SQLite3Operate database = PlayerDatabase::Open(config).connection;

  PropLocalData coins(10010, 0);
  std::vector<double> microseconds;
  for ([[maybe_unused]] auto iteration : state) {
    // The count changes each round, so no write repeats the stored row.
    ++coins.Count;
    const auto start = std::chrono::steady_clock::now();
    if (!database.UpdateOrInsert(coins)) state.SkipWithError("the write failed");
    microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(microseconds);
  // With an even number of rounds this is the upper of the two middle times: index 2 of 4.
  state.counters["median_us"] = microseconds[microseconds.size() / 2];
}
BENCHMARK(WriteThroughOfOneRow)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace zg::test
