#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <thread>

#include "engine/base/lifetime.h"
#include "engine/base/task.h"

namespace zg {

/// The backend inside the game's process. It listens on a loopback port at once, so that its address is known and
/// requests can be sent, and starts serving after the first frame: its library is a module, loaded then on a thread
/// of its own with the HTTP, TLS and database libraries that it brings. Until then requests wait in the socket's queue.
class EmbeddedBackend : public Mortal {
 public:
  /// None when there is no port to listen on; a server that cannot start is logged when it fails, and the game then
  /// plays as it does with the server down.
  static std::unique_ptr<EmbeddedBackend> Start(const QString& dataDir);
  ~EmbeddedBackend();
  EmbeddedBackend(const EmbeddedBackend&) = delete;
  EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

  /// Such as "http://127.0.0.1:40123".
  [[nodiscard]] const QString& Url() const { return url_; }
  /// Whether the server has started and serves.
  [[nodiscard]] bool Serving() const { return done_ && server_; }

 private:
  EmbeddedBackend(QString dataDir, int socket, int port);
  Task StartAfterTheFirstFrame();
  void StartServer();

  using Stop = void (*)(void* server);

  QString dataDir_;
  int socket_;  // Until the server takes it over.
  QString url_;
  std::jthread starting_;
  std::atomic<bool> done_ = false;
  void* server_ = nullptr;
  Stop stop_ = nullptr;
  QString failure_;
};

}  // namespace zg
