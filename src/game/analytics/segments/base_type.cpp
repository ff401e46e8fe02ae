/*
 * Stores the code of the state being entered; an override must set `currentFsmState` first, or 0
 * is stored.
 */
#include "game/analytics/segments/base_type.h"

#include "game/analytics/user_type_manager.h"
#include "game/data/u_player_prefs.h"

namespace zg {

void BaseType::Enter() { UPlayerPrefs::SetInt(UserTypeManager::kStateKey, static_cast<int>(currentFsmState)); }

}  // namespace zg
