#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/http/faults.h"
#include "backend/http/listener.h"
#include "backend/http/router.h"
#include "backend/state/checkpoints.h"
#include "backend/state/database.h"
#include "backend/state/read_connections.h"

namespace zg::backend {

/// The game's server side. It answers on its own threads from construction to destruction; its members are safe to call
/// meanwhile.
class Server {
 public:
  /// Keeps its state in `dataDir`. Port 0 picks a free one; with `tls` it speaks HTTPS. Throws `std::runtime_error`
  /// when it cannot start.
  explicit Server(const std::filesystem::path& dataDir, std::string host = "127.0.0.1", int port = 0,
                  const std::optional<Tls>& tls = std::nullopt);
  /// Serves on a loopback socket that is bound and listens already, which it takes over, also when it throws.
  Server(const std::filesystem::path& dataDir, int listeningSocket);
  ~Server();

  /// Such as "http://127.0.0.1:40123", or "https://..." with TLS.
  [[nodiscard]] std::string Url() const;
  /// For an `Operator`, or a `Database` to look into.
  [[nodiscard]] const std::filesystem::path& DataDir() const { return dataDir_; }

  /// Milliseconds since 1970. The clock is the system's until it is set; then it stands still until it is set again.
  [[nodiscard]] std::int64_t Time() const;
  void SetTime(std::int64_t milliseconds) { setTime_ = milliseconds; }

  Faults& faults() { return faults_; }

  /// From now on keeps every request, for `Requests`.
  void RecordRequests();
  /// Those whose path contains `endpoint`, in the order of their arrival.
  [[nodiscard]] std::vector<Request> Requests(const std::string& endpoint = {}) const;

 private:
  static constexpr std::int64_t kSystemTime = -1;

  Server(const std::filesystem::path& dataDir, std::string host, int port, int listeningSocket,
         const std::optional<Tls>& tls);

  WireReply Answer(Request request);
  [[nodiscard]] Listener::Refuse Refuser() const;
  Reply RunEndpoint(const Request& request);
  [[nodiscard]] WireReply ToWire(Reply reply) const;

  std::filesystem::path dataDir_;
  std::string host_;
  bool secure_ = false;
  std::atomic<std::int64_t> setTime_ = kSystemTime;
  Faults faults_;

  // Every request that may write holds it for its whole transaction. Requests that only read take a connection of
  // `readers_` instead, and wait for no writer.
  std::mutex writeMutex_;
  Database database_;  // Guarded by `writeMutex_`.
  ReadConnections readers_;
  Checkpoints checkpoints_;  // What `database_` commits, copied into the file.
  const Router router_;      // Made once, so shared by all requests; its writers use `database_`.

  mutable std::mutex recordMutex_;  // Guards `recorded_`.
  std::optional<std::vector<Request>> recorded_;

  Listener listener_;  // Last, so that its threads end first.
};

}  // namespace zg::backend
