#pragma once

#include "engine/base/json.h"
#include "game/core/singleton.h"

namespace zg {

struct PlayerPayData;

/// The one entry to the cloud copy of the player's progress.
class FirebaseSyncManager : public Singleton<FirebaseSyncManager> {
 public:
  void Init();
  void UploadLocalUserBaseData(const QString& key, const Json& value);
  void StartUp();
  /// Empty when nobody is signed in.
  [[nodiscard]] QString FirebaseUserId() const;
  void UpdateUserType();
  void InsertIapData(const QString& guid, const PlayerPayData& record);
  /// The id of the signed-in account; empty without one.
  QString CurrentUserId();
};

}  // namespace zg
