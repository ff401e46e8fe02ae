#include "game/online/cloud/firebase_sync_manager.h"

namespace zg {

// PENDING(online)
void FirebaseSyncManager::Init() {}
void FirebaseSyncManager::StartUp() {}

// PENDING(online)
void FirebaseSyncManager::UploadLocalUserBaseData(const QString& /*key*/, const Json& /*value*/) {}

// PENDING(online)
QString FirebaseSyncManager::FirebaseUserId() const { return {}; }
void FirebaseSyncManager::UpdateUserType() {}
void FirebaseSyncManager::InsertIapData(const QString& /*guid*/, const PlayerPayData& /*record*/) {}

// PENDING(online)
QString FirebaseSyncManager::CurrentUserId() { return {}; }

}  // namespace zg
