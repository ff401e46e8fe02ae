/*
 * Keeps a paying player's tag in step with the total spent. The band is computed from
 * `PlayerCost`, kept in `currentTag` and stored under `kBandKey`; `Trigger` announces and reports
 * it only when it has changed.
 */
#include "game/analytics/segments/user_pay_state.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/player_tag_on_line_data.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

/// The band names come from the business configuration, so one may name no tag.
PlayerTag BandNamed(const QString& name) {
  if (const std::optional<PlayerTag> tag = ParsePlayerTag(name)) return *tag;
  Log::Error(Format("The pay band \"{0}\" is no player tag; it counts as pay_low", name));
  return PlayerTag::pay_low;
}

PlayerTag BandOfPlayer() {
  return BandNamed(PlayerTagOnLineData::GetVipPlayerTag(PlayerBehaiverData::Instance().PlayerCost()));
}

}  // namespace

void UserPayState::Enter() {
  currentFsmState = FSMState::UserPay;
  BaseType::Enter();
  // Set before the event is raised, so that `GetUserType` already gives the band to its listeners.
  currentTag = BandOfPlayer();
  UPlayerPrefs::SetString(kBandKey, PlayerTagName(currentTag));
  EventDispatcher::TriggerEvent(EventKey::E_PlayerTagChange);
}

void UserPayState::Load() {
  currentFsmState = FSMState::UserPay;
  // Only a missing band is computed here. A stored one is taken as it is, even if spending has
  // outgrown it, and the next `Trigger` catches up.
  if (UPlayerPrefs::GetString(kBandKey).isEmpty()) UPlayerPrefs::SetString(kBandKey, PlayerTagName(BandOfPlayer()));
  currentTag = BandNamed(UPlayerPrefs::GetString(kBandKey));
}

void UserPayState::Trigger() {
  const PlayerTag band = BandOfPlayer();
  if (band == currentTag) return;
  Log::Error(Format("付费标签变化{0}->{1}", PlayerTagName(currentTag), PlayerTagName(band)));
  // The new tag comes before the event and the report, as both may read it.
  currentTag = band;
  UPlayerPrefs::SetString(kBandKey, PlayerTagName(band));
  EventDispatcher::TriggerEvent(EventKey::E_PlayerTagChange);
  BQAnalyReport::PutUserTagChange(DataManager::Player().PlayLevel);
}

}  // namespace zg
