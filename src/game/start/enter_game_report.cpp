/*
 * Reports an active user to analytics with the version, login state, user type and current level.
 */
#include "game/analytics/player_tag.h"
#include "game/analytics/statistics_utils.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/game_manager.h"
#include "game/core/game_tools.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/facebook/fb_manager.h"

namespace zg {

// Reads the player's data and the user tag, so both must be loaded before the call. The login
// state comes from the saved preference, not from a live session, and is sent as "1" or "0".
void GameManager::LogEnterGame() {
  StatisticsUtils::Instance().LogCustomEvent(
      "user_active", {
                         {"version", GameTools::Version()},
                         {"fbLand", UPlayerPrefs::GetBool(FbManager::kIsFbLoginKey) ? "1" : "0"},
                         {"userType", PlayerTagName(UserTypeManager::Instance().GetUserTag())},
                         {"normalLevel", QString::number(DataManager::Player().CurrentLevel)},
                     });
}

}  // namespace zg
