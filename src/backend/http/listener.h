#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/http/request.h"

namespace zg::backend {

/// A reply as it goes over the wire.
struct WireReply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  bool cutShort = false;  ///< Announces the whole body and sends half of it.
};

/// Speaks HTTP on a port for as long as it lives. Every connection carries one request and has its own thread.
class Listener {
 public:
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;

  using Answer = std::function<WireReply(Request)>;
  /// Words the reply to a request that could not be read.
  using Refuse = std::function<WireReply(int status)>;

  /// Port 0 picks a free one. Throws `std::runtime_error` when the address cannot be had.
  Listener(const std::string& host, int port, Answer answer, Refuse refuse);
  /// Serves on a socket that is bound and listens already, and takes it over.
  Listener(int listeningSocket, Answer answer, Refuse refuse);
  /// Drops the open connections and waits for their threads.
  ~Listener();

  [[nodiscard]] int Port() const { return port_; }

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
  int port_;
};

}  // namespace zg::backend
