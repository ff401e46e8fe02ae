/*
 * Marks the level and install day at which a segment is entered and, on each `Trigger`, measures
 * how far the player has come since. The `Segment` given at construction supplies the keys, the
 * limits and the next tag, so one class serves both `campaign` and `highiap`.
 */
#include "game/analytics/segments/passing_state.h"

#include "engine/base/clock.h"
#include "game/analytics/install_days.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"

namespace zg {

void PassingState::Enter() {
  EventDispatcher::TriggerEvent(EventKey::E_PlayerTagChange);
  UPlayerPrefs::SetInt(segment_.levelKey, DataManager::Player().PlayLevel);
  UPlayerPrefs::SetInt(segment_.installDayKey, WholeDaysSinceInstall(DeviceClock::Now()));
}

void PassingState::Trigger() {
  if (segment_.state == FSMState::Highiap) Log::Error("HighiapState: Trigger");
  if (PlayerBehaiverData::Instance().PlayerHasPay()) {
    UserTypeManager::Instance().ChangeType(PlayerTag::user_pay);
    return;
  }
  const PlayerTagOnLineData::Stay stay = (PlayerTagOnLineData::Current().*segment_.stay)();
  const int days = WholeDaysSinceInstall(DeviceClock::Now()) - UPlayerPrefs::GetInt(segment_.installDayKey);
  const int levels = DataManager::Player().PlayLevel - UPlayerPrefs::GetInt(segment_.levelKey);
  // After entry at level 40 on day 2, a stay of 30 levels and 3 days ends on day 5 or at level 71,
  // not 70.
  if (days >= stay.days || levels > stay.levels) UserTypeManager::Instance().ChangeType(segment_.fallsTo);
}

}  // namespace zg
