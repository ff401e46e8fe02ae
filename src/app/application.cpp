#include "app/application.h"

#include "app/embedded_backend.h"
#include "app/stand_ins.h"
#include "engine/base/environment.h"
#include "engine/net/http.h"
#include "game/core/g_application.h"
#include "game/core/test_scene_change.h"
#include "game/start/init_tasks.h"

namespace zg {

Application::Application(Settings settings, bool offline) {
  if (settings.serverUrl.isEmpty()) backend_ = EmbeddedBackend::Start(Environment::DataDir() + "/backend");
  if (backend_) settings.serverUrl = backend_->Url();
  settings.UseServer(settings.serverUrl);
  if (!settings.caFile.isEmpty()) Http::TrustAuthorities(settings.caFile);
  Settings::Current() = std::move(settings);
  Http::SetReachable(!offline);
  standIns_ = std::make_unique<StandIns>();
  GApplication::SetPlan(GameLaunchPlan());
  TestSceneChange::LoadGame();
}

Application::~Application() {
  TestSceneChange::UnloadGame();
  Http::Shutdown();
}

}  // namespace zg
