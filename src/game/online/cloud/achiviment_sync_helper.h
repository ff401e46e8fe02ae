#pragma once

#include <vector>

#include "engine/base/json.h"
#include "game/online/cloud/sync_helper_base.h"
#include "game/online/cloud/sync_records.h"

namespace zg {

struct MedalOwned;

/// "AchivimentData": mission progress and owned medals.
class AchivimentSyncHelper : public SyncHelperBase {
 public:
  static constexpr auto kModule = "AchivimentData";

  AchivimentSyncHelper() : SyncHelperBase(kModule, 1) {}

  /// Queued whatever the mission's state; a whole-module upload leaves out those never completed.
  static void UpdateAchivimentProgressData(int id, const AchivimentProgressSyncData& progress);
  static void UpdateMedalOwnedData(const MedalOwned& medal);

  void OnComfirmUseRemoteData() override;
  [[nodiscard]] Json GetLocalSyncData() const override;

  [[nodiscard]] int GetRemoteLoginDays() const;
  [[nodiscard]] int GetRemoteMedalCount() const;
  /// In the cloud record's order.
  [[nodiscard]] std::vector<int> GetRemoteMedalIds() const;
};

}  // namespace zg
