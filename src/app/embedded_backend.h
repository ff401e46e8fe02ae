#pragma once

#include <QString>
#include <memory>

namespace zg {

/// The backend inside the game's process. Its library is a module that is loaded when the backend starts, so that
/// its HTTP, TLS and database libraries load while the first scene does, not before the game can start.
class EmbeddedBackend {
 public:
  /// None when the module cannot be loaded or the server cannot start, which it logs; the game then plays as it does
  /// with the server down.
  static std::unique_ptr<EmbeddedBackend> Start(const QString& dataDir);
  ~EmbeddedBackend();
  EmbeddedBackend(const EmbeddedBackend&) = delete;
  EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

  /// Such as "http://127.0.0.1:40123".
  [[nodiscard]] const QString& Url() const { return url_; }

 private:
  using Stop = void (*)(void* server);
  EmbeddedBackend(void* server, Stop stop, QString url) : server_(server), stop_(stop), url_(std::move(url)) {}

  void* server_;
  Stop stop_;
  QString url_;
};

}  // namespace zg
