#include "game/online/cloud/firebase_sync_manager.h"

namespace zg {

// PENDING(online)
void FirebaseSyncManager::Init() {}
void FirebaseSyncManager::StartUp() {}

}  // namespace zg
