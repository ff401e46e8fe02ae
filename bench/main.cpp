// zeilgrund-bench runs the benchmarks of single steps, then measures the speed goals of the whole game.
//
//   zeilgrund-bench [--no-goals | --only-goals] [benchmark options]
//   zeilgrund-bench --load [SERVER]   # the backend under load, against SERVER (another build's) if given
//
// It exits with 1 when a goal is missed. To measure the game's process on one theme by hand:
//
//   zeilgrund-bench --probe player DIR Nordlicht   # a returning player whose theme is "Nordlicht"
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QSG_RENDER_LOOP=basic zeilgrund-game-probe DIR
#include <benchmark/benchmark.h>

#include <QString>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "backend_load.h"
#include "goals.h"

int main(int argc, char** argv) try {
  if ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "--probe") {
    return zg::bench::RunProbe(argv[2], argv[3], argc == 5 ? argv[4] : QString());
  }
  if ((argc == 2 || argc == 3) && std::string_view(argv[1]) == "--load") {
    return zg::bench::RunLoad(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
  }

  bool benchmarks = true;
  bool goals = true;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--no-goals") {
      goals = false;
    } else if (argument == "--only-goals") {
      benchmarks = false;
    } else {
      rest.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return EXIT_FAILURE;
  if (benchmarks) benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return !goals || zg::bench::MeasureGoals() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "zeilgrund-bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
