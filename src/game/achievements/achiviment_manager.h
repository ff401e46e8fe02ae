#pragma once

#include "game/core/singleton.h"

namespace zg {

/// Runs the missions and keeps the medals.
class AchivimentManager : public Singleton<AchivimentManager> {
 public:
  void Init();
  void AddMedal(int medalId, int amount);
  void OnTimer(int seconds);
  bool IsSuccessStartUp();
  bool IsOpenModule();
  int GetCurLimitTimeState();
};

}  // namespace zg
