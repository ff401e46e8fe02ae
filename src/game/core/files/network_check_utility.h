#pragma once

#include "engine/net/http.h"

namespace zg {

/// Tells whether the device is online.
class NetworkCheckUtility {
 public:
  static bool Reachable() { return Http::IsReachable(); }
  static bool NotReachable() { return !Reachable(); }
};

}  // namespace zg
