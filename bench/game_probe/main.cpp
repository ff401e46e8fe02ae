// The game's own process for zeilgrund-bench: the real game in a window, as `zeilgrund` runs it and with the same
// libraries, and nothing of the tests. It reports the figures that probe.h describes.
//
//   zeilgrund-game-probe DIR [--still SECONDS]   # DIR from `zeilgrund-bench --probe player DIR [THEME]`
//
// With --still it only measures the still home page for that long, on the display that there is.
#include <QQuickWindow>
#include <QTimer>
#include <iostream>

#include "app/application.h"
#include "app/data_folder.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "game/core/g_application.h"
#include "game/core/test_scene_change.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"
#include "probe.h"

namespace zg {
namespace {

/// Runs the real game in a window, as `zeilgrund` does, and reports when it first showed the launch screen, when
/// the home page took input, what a still and a minimised home page cost, and the peak memory.
int RunGame(const QString& dataDir, int stillSeconds) {
  const DataFolder folder(dataDir);
  Stage stage(Stage::Mode::Window, TestSceneChange::kGameScene);
  QQuickWindow& window = stage.Window();
  window.resize(540, 960);  // The offscreen screen is too small for the game's own choice.
  const Application application(Settings(), /*offline=*/false);

  bool drawn = false;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
    if (drawn || !Scene::Root().Find("Game/LaunchScreen")) return;
    drawn = true;
    probe::Report("first_frame_at_ms", probe::MonotonicMs());
  });
  QTimer playable;
  playable.callOnTimeout([&] {
    const bool launched = GApplication::Initialized() && !Scene::Root().Find("Game/LaunchScreen");
    const PageBase* home =
        PageManager::Existing() ? PageManager::Existing()->GetActivePage(UiName::UI_HOME_PAGE_S) : nullptr;
    if (!launched || !home || !home->IsOpened()) return;
    playable.stop();
    probe::Report("playable_at_ms", probe::MonotonicMs());
    if (stillSeconds > 0) return probe::MeasureLongStill(window, stillSeconds, &Time::Frame);
    probe::MeasureStillWindow(window);
  });
  playable.start(5);
  stage.Run();
  probe::Report("peak_mb", probe::PeakMegabytes());
  return 0;
}

}  // namespace
}  // namespace zg

int main(int argc, char** argv) {
  const int stillSeconds = zg::probe::LongStillSeconds(argc, argv);
  if (argc != (stillSeconds > 0 ? 4 : 2)) {
    std::cerr << "usage: zeilgrund-game-probe DIR [--still SECONDS]\n";
    return 2;
  }
  return zg::RunGame(QString::fromLocal8Bit(argv[1]), stillSeconds);
}
