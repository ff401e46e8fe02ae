#include "game/level/guide/guide_manager.h"

namespace zg {

// PENDING(level)
void GuideManager::Init() {}
bool GuideManager::NeedShowRate() const { return false; }

}  // namespace zg
