#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/http/reply.h"
#include "backend/http/request.h"

namespace zg::backend {

class Database;

/// Finds the endpoint for a request. Handlers that may write run one at a time, each in a transaction of its own;
/// readers run beside them and each other.
class Router {
 public:
  using Handler = std::function<Reply(const Request&)>;
  /// An endpoint that only reads, on a connection of its own: `snapshot` shows the state as one commit left it, for
  /// the whole request. It must not keep the connection.
  using Reader = std::function<Reply(const Request&, Database& snapshot)>;

  /// What answers a request: one of the two.
  struct Endpoint {
    Handler write;
    Reader read;
  };

  /// A `path` that ends in a slash also takes everything below it.
  void Add(std::string method, std::string path, Handler handler);

  /// A cloud function and a call of the game server. Both are posts.
  void AddFunction(const std::string& name, Handler handler) { Add("POST", "/functions/" + name, std::move(handler)); }
  void AddGameCall(const std::string& name, Handler handler) { Add("POST", "/game/" + name, std::move(handler)); }
  /// A call of the game server that only reads.
  void AddGameRead(const std::string& name, Reader reader);

  /// Throws a `Refusal` when no endpoint fits.
  [[nodiscard]] const Endpoint& Find(const Request& request) const;
  /// Runs the endpoint that fits: a reader reads `database`, a writer the connection that it was made with.
  [[nodiscard]] Reply Answer(const Request& request, Database& database) const;

 private:
  struct Route {
    std::string method;
    std::string path;
    Endpoint endpoint;
  };
  std::vector<Route> routes_;
};

}  // namespace zg::backend
