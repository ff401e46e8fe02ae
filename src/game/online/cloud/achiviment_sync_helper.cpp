#include "game/online/cloud/achiviment_sync_helper.h"

namespace zg {

// PENDING(online)
void AchivimentSyncHelper::UpdateAchivimentProgressData(int /*id*/, const PlayerAchivimentData& /*record*/) {}
void AchivimentSyncHelper::UpdateMedalOwnedData(const MedalOwned& /*medal*/) {}

}  // namespace zg
