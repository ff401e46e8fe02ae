// What the level page asks of the tutorials.

#include "game/level/guide/guide_manager.h"

namespace zg {

// PENDING(level): the tutorials' level flag.
void GuideManager::CheckLevelGuidActive() {}

}  // namespace zg
