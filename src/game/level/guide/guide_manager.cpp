#include "game/level/guide/guide_manager.h"

namespace zg {

// PENDING(level)
void GuideManager::Init() {}

}  // namespace zg
