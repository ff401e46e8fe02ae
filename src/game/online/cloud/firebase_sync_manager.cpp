#include "game/online/cloud/firebase_sync_manager.h"

namespace zg {

// PENDING(online)
void FirebaseSyncManager::Init() {}
void FirebaseSyncManager::StartUp() {}

// PENDING(online)
void FirebaseSyncManager::UploadLocalUserBaseData(const QString& /*key*/, const Json& /*value*/) {}

}  // namespace zg
