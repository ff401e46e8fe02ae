/*
 * Keeps routes in the order of their adding and runs the first that fits both path and method, so
 * a broad path added early hides a narrower one of the same method.
 */
#include "backend/http/router.h"

#include "backend/refusal.h"

namespace zg::backend {

void Router::Add(std::string method, std::string path, Handler handler) {
  routes_.push_back({std::move(method), std::move(path), {.write = std::move(handler)}});
}

void Router::AddGameRead(const std::string& name, Reader reader) {
  routes_.push_back({"POST", "/game/" + name, {.read = std::move(reader)}});
}

const Router::Endpoint& Router::Find(const Request& request) const {
  bool pathIsKnown = false;
  for (const Route& route : routes_) {
    // "/storage/" takes "/storage/a" but not "/storage".
    const bool fits = route.path.ends_with('/') ? request.path.starts_with(route.path) : request.path == route.path;
    if (fits && route.method == request.method) return route.endpoint;
    // Remembered so that a known path with the wrong method gives 405 instead of 404.
    pathIsKnown = pathIsKnown || fits;
  }
  throw pathIsKnown ? Refusal("this endpoint takes another method", 405) : Refusal("there is no such endpoint", 404);
}

Reply Router::Answer(const Request& request, Database& database) const {
  const Endpoint& endpoint = Find(request);
  return endpoint.read ? endpoint.read(request, database) : endpoint.write(request);
}

}  // namespace zg::backend
