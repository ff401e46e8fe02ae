#pragma once

#include "engine/base/task.h"

namespace zg {

/// A manager whose start-up step counts as done only when `WattingInit` has ended.
class InitWaittingInterface {
 public:
  virtual Task WattingInit() = 0;

 protected:
  ~InitWaittingInterface() = default;
};

}  // namespace zg
