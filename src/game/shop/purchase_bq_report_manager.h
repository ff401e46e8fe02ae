#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The queue of purchase reports.
class PurchaseBQReportManager : public Singleton<PurchaseBQReportManager> {
 public:
  void Init();
};

}  // namespace zg
