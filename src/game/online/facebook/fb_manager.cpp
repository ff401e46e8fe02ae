#include "game/online/facebook/fb_manager.h"

namespace zg {

// PENDING(online)
void FbManager::InitFb() {}

}  // namespace zg
