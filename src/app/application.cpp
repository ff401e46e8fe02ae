#include "app/application.h"

#include "app/stand_ins.h"
#include "backend/server.h"
#include "engine/base/engine_log.h"
#include "engine/base/environment.h"
#include "engine/net/http.h"
#include "game/core/test_scene_change.h"

namespace zg {
namespace {

/// None when it cannot start. The game then plays as it does with the server down.
std::unique_ptr<backend::Server> StartBackend() {
  try {
    return std::make_unique<backend::Server>((Environment::DataDir() + "/backend").toStdString());
  } catch (const std::runtime_error& error) {
    EngineLog::Write(LogLevel::Error, QString("The backend did not start: ") + error.what());
    return nullptr;
  }
}

}  // namespace

Application::Application(Settings settings, bool offline) {
  if (settings.serverUrl.isEmpty()) backend_ = StartBackend();
  if (backend_) settings.serverUrl = QString::fromStdString(backend_->Url());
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
