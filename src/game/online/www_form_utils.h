#pragma once

#include "engine/net/http.h"

namespace zg {

/// Builds the request for the business configuration.
class WWWFormUtils {
 public:
  static constexpr int BusinessVersion = 10;

  static HttpFields GetBusinessForm();
  /// A module's version within the game's: 10 in game 1.2.3 gives 12310.
  static int GetHotVersion(int modVer);
};

}  // namespace zg
