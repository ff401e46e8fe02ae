#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The queue of purchase reports that wait to be sent.
class PurchaseBQReportManager : public Singleton<PurchaseBQReportManager> {
 public:
  /// Loads the stored queue. The store reports each purchase as it is made, so none waits from an earlier run.
  void Init() {}
};

}  // namespace zg
