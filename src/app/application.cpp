#include "app/application.h"

#include "app/stand_ins.h"
#include "engine/net/http.h"
#include "game/core/test_scene_change.h"

namespace zg {

Application::Application(Settings settings, bool offline) {
  // PENDING(core): the embedded backend
  settings.UseServer(settings.serverUrl);
  Settings::Current() = std::move(settings);
  Http::SetReachable(!offline);
  standIns_ = std::make_unique<StandIns>();
  TestSceneChange::LoadGame();
}

Application::~Application() {
  TestSceneChange::UnloadGame();
  Http::Shutdown();
}

}  // namespace zg
