#pragma once

#include "engine/net/http.h"

namespace zg {

/// Tells whether the device is online.
class NetworkCheckUtility {
 public:
  /// 0 when offline; any other value is a way to the network.
  static int NetworkState() { return Http::IsReachable() ? 1 : 0; }
  static bool Reachable() { return NetworkState() != 0; }
  static bool NotReachable() { return !Reachable(); }
};

}  // namespace zg
