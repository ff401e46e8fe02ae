#pragma once

#include <optional>

#include "engine/base/json.h"
#include "game/online/cloud/sync_helper_base.h"
#include "game/online/cloud/sync_records.h"

namespace zg {

/// "UserData": the player's record, wallet, themes, and the single values of the other features.
class UserBaseSyncHelper : public SyncHelperBase {
 public:
  UserBaseSyncHelper() : SyncHelperBase("UserData", UserBase::VerCode) {}

  void OnRetrievalRemoteData(const std::optional<Json>& node) override;
  void OnComfirmUseRemoteData() override;
  [[nodiscard]] Json GetLocalSyncData() const override { return GetLocalData().ToJson(); }

  [[nodiscard]] const UserBase& remoteData() const { return remoteData_; }

  static UserBase GetLocalData();
  /// Turns the tutorials on again for a player whom the cloud's copy puts before their end.
  static void RevertShowProgress();
  static UserTypeData GetUserTypeSyncData();
  static DailyRewardSyncData GetDailyRewardSyncData();

 private:
  UserBase remoteData_;
};

}  // namespace zg
