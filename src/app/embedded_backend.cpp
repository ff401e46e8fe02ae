#include "app/embedded_backend.h"

#include <QLibrary>
#include <array>

#include "engine/base/engine_log.h"
#include "engine/base/environment.h"

namespace zg {

std::unique_ptr<EmbeddedBackend> EmbeddedBackend::Start(const QString& dataDir) {
  QLibrary module(Environment::ModuleDir() + "/libzg_backend.so");
  using StartServer = void* (*)(const char* dataDir, char* message, std::size_t size);
  const auto start = reinterpret_cast<StartServer>(module.resolve("ZgStartBackend"));
  const auto stop = reinterpret_cast<Stop>(module.resolve("ZgStopBackend"));
  if (!start || !stop) {
    EngineLog::Write(LogLevel::Error, "The backend did not start: " + module.errorString());
    return nullptr;
  }
  std::array<char, 512> message{};
  void* server = start(dataDir.toLocal8Bit().constData(), message.data(), message.size());
  if (!server) {
    EngineLog::Write(LogLevel::Error, QString("The backend did not start: ") + message.data());
    return nullptr;
  }
  return std::unique_ptr<EmbeddedBackend>(new EmbeddedBackend(server, stop, QString::fromUtf8(message.data())));
}

EmbeddedBackend::~EmbeddedBackend() { stop_(server_); }

}  // namespace zg
