#include "backend/http/router.h"

#include "backend/refusal.h"

namespace zg::backend {

void Router::Add(std::string method, std::string path, Handler handler) {
  routes_.push_back({std::move(method), std::move(path), std::move(handler)});
}

Reply Router::Answer(const Request& request) const {
  bool pathIsKnown = false;
  for (const Route& route : routes_) {
    const bool fits = route.path.ends_with('/') ? request.path.starts_with(route.path) : request.path == route.path;
    if (fits && route.method == request.method) return route.handler(request);
    pathIsKnown = pathIsKnown || fits;
  }
  throw pathIsKnown ? Refusal("this endpoint takes another method", 405) : Refusal("there is no such endpoint", 404);
}

}  // namespace zg::backend
