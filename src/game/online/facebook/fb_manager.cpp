#include "game/online/facebook/fb_manager.h"

namespace zg {

// PENDING(online)
void FbManager::InitFb() {}

// PENDING(online)
bool FbManager::IsFbLogin() { return false; }

// PENDING(online)
QString FbManager::FbId() { return {}; }

}  // namespace zg
