#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Keeps the staged tasks that count play for the chest and the tournaments.
class TaskManager : public Singleton<TaskManager> {
 public:
  void Init();
};

}  // namespace zg
