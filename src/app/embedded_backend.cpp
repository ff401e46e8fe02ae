/*
 * Opens the listening socket on the calling thread, then hands it to a server whose library is
 * loaded on a second thread. A task waits two frames, starts that thread and waits for `done_`.
 * The thread leaves its result in `server_` or `failure_`, which the task reads only after that.
 */
#include "app/embedded_backend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QLibrary>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/base/engine_log.h"
#include "engine/base/environment.h"

namespace zg {
namespace {

/// A loopback socket on a free port that listens, and the port; or -1 and errno.
std::pair<int, int> Listen() {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return {-1, 0};
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  // The zeroed address asks for port 0, so the kernel picks a free one and getsockname writes it
  // back into `address`.
  if (::bind(socket, any, size) != 0 || ::listen(socket, SOMAXCONN) != 0 || ::getsockname(socket, any, &size) != 0) {
    // Closing may overwrite errno, which `Start` still needs for its log line.
    const int error = errno;
    ::close(socket);
    errno = error;
    return {-1, 0};
  }
  return {socket, ntohs(address.sin_port)};
}

}  // namespace

std::unique_ptr<EmbeddedBackend> EmbeddedBackend::Start(const QString& dataDir) {
  const auto [socket, port] = Listen();
  if (socket < 0) {
    EngineLog::Write(LogLevel::Error,
                     QString("The backend did not start: no port to listen on: ") + std::strerror(errno));
    return nullptr;
  }
  std::unique_ptr<EmbeddedBackend> backend(new EmbeddedBackend(dataDir, socket, port));
  StartTask(backend.get(), backend->StartAfterTheFirstFrame());
  return backend;
}

EmbeddedBackend::EmbeddedBackend(QString dataDir, int socket, int port)
    : dataDir_(std::move(dataDir)), socket_(socket), url_(QString("http://127.0.0.1:%1").arg(port)) {}

EmbeddedBackend::~EmbeddedBackend() {
  // The join comes first because the thread may still be writing `server_`, `stop_` and `socket_`.
  // If it never ran, the socket is still ours and is closed below.
  if (starting_.joinable()) starting_.join();
  if (server_) stop_(server_);
  if (socket_ >= 0) ::close(socket_);
}

Task EmbeddedBackend::StartAfterTheFirstFrame() {
  co_await NextFrame();  // The frame that makes the first scene,
  co_await NextFrame();  // and the one after it has been drawn.
  starting_ = std::jthread([this] { StartServer(); });
  co_await WaitUntil([this] { return done_.load(); });
  if (!server_) EngineLog::Write(LogLevel::Error, "The backend did not start: " + failure_);
}

void EmbeddedBackend::StartServer() {
  // QLibrary does not unload in its destructor, so `stop_` stays callable after this function
  // returns.
  QLibrary module(Environment::ModuleDir() + "/libzg_backend.so");
  using StartServer = void* (*)(const char* dataDir, int listeningSocket, char* message, std::size_t size);
  const auto start = reinterpret_cast<StartServer>(module.resolve("ZgStartBackend"));
  stop_ = reinterpret_cast<Stop>(module.resolve("ZgStopBackend"));
  if (start && stop_) {
    std::array<char, 512> message{};
    // The member becomes -1 as the descriptor is passed on, so the destructor does not close it as
    // well.
    server_ = start(dataDir_.toLocal8Bit().constData(), std::exchange(socket_, -1), message.data(), message.size());
    failure_ = QString::fromLocal8Bit(message.data());
  } else {
    failure_ = module.errorString();
  }
  // Set last: `server_` and `failure_` are plain fields, and this atomic store is what makes them
  // visible to the thread that waits.
  done_ = true;
}

}  // namespace zg
