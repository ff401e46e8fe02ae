/*
 * Ties tournament seasons to the cloud copy: a static call takes a single season, while the
 * overrides build and restore the module as a whole.
 */
#pragma once

#include "engine/base/json.h"
#include "game/online/cloud/sync_helper_base.h"
#include "game/online/cloud/sync_records.h"

namespace zg {

// A forward declaration is enough, as the season is only passed by reference.
struct TournamentSeasonData;

/// "TournamentSeasonData": crown levels and points of the seasons.
class TourSeasonSyncHelper : public SyncHelperBase {
 public:
  static constexpr auto kModule = "TournamentSeasonData";

  TourSeasonSyncHelper() : SyncHelperBase(kModule, 1) {}

  static void UpdateTournameSeasonProgressData(const TournamentSeasonData& season);

  void OnComfirmUseRemoteData() override;
  [[nodiscard]] Json GetLocalSyncData() const override;
};

}  // namespace zg
