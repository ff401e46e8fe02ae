/*
 * Reads the chest's values on the device into one cloud record and hands a downloaded record back
 * to the chest; a later change queues the whole record again.
 */
#pragma once

#include "engine/base/json.h"
#include "game/online/cloud/sync_helper_base.h"
#include "game/online/cloud/sync_records.h"

namespace zg {

/// "PersonalTreasureChest": the chest and its progress.
class PersonalTreasureChestSyncHelper : public SyncHelperBase {
 public:
  static constexpr auto kModule = "PersonalTreasureChest";

  PersonalTreasureChestSyncHelper() : SyncHelperBase(kModule, 1) {}

  static void UpdatePersonalTreasureChestData(const PersonalTreasureChestSyncData& chest);

  void OnComfirmUseRemoteData() override;
  [[nodiscard]] Json GetLocalSyncData() const override;
};

}  // namespace zg
