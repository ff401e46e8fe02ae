#pragma once

#include "game/core/singleton.h"

namespace zg {

/// The player's Facebook account.
class FbManager : public Singleton<FbManager> {
 public:
  void InitFb();
  bool IsFbLogin();
  QString FbId();
};

}  // namespace zg
