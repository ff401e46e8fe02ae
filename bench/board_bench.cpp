#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/base/environment.h"
#include "game/board/map/level_map_builder.h"
#include "game/board/play/answer_rules.h"
#include "game/data/sql/sqlite3_operate.h"

namespace zg {
namespace {

/// 100 letters.
MapPlan LargestLevel() {
  const QString words =
      "SPATEN ROSE BEET HARKE RASEN TULPE ZAUN KÜBEL AST HECKE SCHLAUCH LAUB TEICH ERDE GIESSKANNE MOOS TOR BLÜTE "
      "GARTEN WURM";
  return {.allWords = words.split(u' '), .maxCols = 10, .answerNum = 3, .freeNum = 4, .reverseRate = 40};
}

/// Times each round, and reports the 99th percentile.
template <class Build>
void TimeBuilds(benchmark::State& state, const Build& build) {
  std::vector<double> times;
  for ([[maybe_unused]] auto round : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!build()) state.SkipWithError("The level does not fit.");
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

/// Goal: under 2 ms at the 99th percentile.
void BuildBoardOf100Tiles(benchmark::State& state) {
  const LevelMapBuilder builder(LargestLevel());
  TimeBuilds(state, [&] { return builder.GenerateRandomMap().has_value(); });
}
BENCHMARK(BuildBoardOf100Tiles)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// The same goal for a shuffle, which keeps the map's size and places only the words still to find: here all of them,
/// as in a shuffle before the first answer.
void ShuffleBoardOf100Tiles(benchmark::State& state) {
  const LevelMapBuilder builder(LargestLevel());
  const auto map = builder.GenerateRandomMap().value().tiles;
  const QStringList remaining = LargestLevel().allWords;
  TimeBuilds(state,
             [&] { return builder.GenerateRandomMap(remaining, map.mapColumnCount, map.mapRowCount).has_value(); });
}
BENCHMARK(ShuffleBoardOf100Tiles)->Iterations(2000)->Unit(benchmark::kMillisecond);

/// Goal: under 0.2 ms. A wrong word passes every test, the lexicon included.
void JudgeWrongSwipe(benchmark::State& state) {
  SQLite3Operate lexicon(Environment::ShareDir() + "/Lexicon.db", SQLite3OpenFlags::ReadOnly);
  if (!lexicon.IsOpen()) state.SkipWithError("There is no lexicon.");
  const QStringList words = LargestLevel().allWords;
  const auto isInLexicon = [&](const QString& word) { return lexicon.ValueExists(Lexicon::kTable, "Word", word); };
  for ([[maybe_unused]] auto round : state) {
    benchmark::DoNotOptimize(JudgeSwipe("NETRAG", words, words, words, isInLexicon));
  }
}
BENCHMARK(JudgeWrongSwipe)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zg
