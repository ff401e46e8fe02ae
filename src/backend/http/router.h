#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/http/reply.h"
#include "backend/http/request.h"

namespace zg::backend {

/// Finds the endpoint for a request. Handlers run one at a time, each in a transaction of its own.
class Router {
 public:
  using Handler = std::function<Reply(const Request&)>;

  /// A `path` that ends in a slash also takes everything below it.
  void Add(std::string method, std::string path, Handler handler);

  /// A cloud function and a call of the game server. Both are posts.
  void AddFunction(const std::string& name, Handler handler) { Add("POST", "/functions/" + name, std::move(handler)); }
  void AddGameCall(const std::string& name, Handler handler) { Add("POST", "/game/" + name, std::move(handler)); }

  /// Throws a `Refusal` when no endpoint fits.
  [[nodiscard]] Reply Answer(const Request& request) const;

 private:
  struct Route {
    std::string method;
    std::string path;
    Handler handler;
  };
  std::vector<Route> routes_;
};

}  // namespace zg::backend
