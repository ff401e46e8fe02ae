#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

/// What HTTPS needs: a certificate chain and its private key, both PEM files.
struct Tls {
  std::filesystem::path certificate;
  std::filesystem::path key;
};

/// Speaks HTTP, or HTTPS, on a port for as long as it lives. Every connection carries one request and has its own
/// thread.
class Listener {
 public:
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;

  using Answer = std::function<WireReply(Request)>;
  /// Words the reply to a request that could not be read.
  using Refuse = std::function<WireReply(int status)>;

  /// Port 0 picks a free one. Throws `std::runtime_error` when the address cannot be had, or the certificate or key
  /// cannot be read.
  Listener(const std::string& host, int port, Answer answer, Refuse refuse, const std::optional<Tls>& tls = {});
  /// Serves on a socket that is bound and listens already, and takes it over.
  Listener(int listeningSocket, Answer answer, Refuse refuse);
  /// Drops the open connections and waits for their threads.
  ~Listener();

  [[nodiscard]] int Port() const { return port_; }

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace zg::backend
