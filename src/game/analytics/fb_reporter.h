#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The tutorials' hook for Facebook events. This edition reports none of them.
class FBReporter : public Singleton<FBReporter> {
 public:
  void GuideSwipeFinish() {}
};

}  // namespace zg
