#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

/// Opens the page again and again over the home page, and counts the main thread's time until `OpenUI` returns and
/// the next frame has laid the page out. Closing it, and the frames of the animations, are not counted.
void MeasureOpening(benchmark::State& state, const QString& pageName, const std::function<std::any()>& param) {
  GameDriver game({.state = PlayerAtLevel(60), .offline = true});
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  PageManager& pages = PageManager::Instance();
  std::vector<double> times;
  for ([[maybe_unused]] auto round : state) {
    std::any parameter = param();
    const auto start = std::chrono::steady_clock::now();
    PageBase* page = pages.OpenUI(pageName, std::move(parameter));
    page->node().RebuildLayout();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

    state.PauseTiming();
    game.Advance(0.4);
    pages.ClosePage(page);
    game.Advance(0.4);
    state.ResumeTiming();
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

/// Goal: under 5 ms. The reward page stays in memory once made.
void OpenCachedPage(benchmark::State& state) {
  MeasureOpening(state, UiName::UI_GAME_REWARD_S, [] {
    return GameRewardParam({PropLocalData(10010, 50), PropLocalData(10002, 2), PropLocalData(10003, 1)},
                           PropFrom::Chapter);
  });
}
BENCHMARK(OpenCachedPage)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Goal: under 50 ms. The message box is made from its template at every opening.
void OpenPageFromItsTemplate(benchmark::State& state) {
  MeasureOpening(state, UiName::UI_WINDOW_TIPS, [] {
    return WindowTipsParam{.title = "Hinweis", .content = "Dein Fortschritt ist gesichert.", .btnText = "OK"};
  });
}
BENCHMARK(OpenPageFromItsTemplate)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zg::test
