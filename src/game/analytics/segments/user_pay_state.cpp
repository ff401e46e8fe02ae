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

constexpr auto kBandKey = "FSMUserPayTag";

PlayerTag BandNamed(const QString& name) {
  if (const std::optional<PlayerTag> tag = ParsePlayerTag(name)) return *tag;
  Log::Error(Format("The pay band \"{0}\" is no player tag; it counts as pay_low", name));
  return PlayerTag::pay_low;
}

PlayerTag BandOfPlayer() {
  const int cents = PlayerBehaiverData::Instance().PlayerCost();
  return BandNamed(PlayerTagOnLineData::Current().GetVipPlayerTag(cents));
}

}  // namespace

void UserPayState::SetBand(PlayerTag band) {
  currentTag_ = band;
  UPlayerPrefs::SetString(kBandKey, PlayerTagName(band));
}

void UserPayState::Enter() {
  SetBand(BandOfPlayer());
  EventDispatcher::TriggerEvent(EventKey::E_PlayerTagChange);
}

void UserPayState::Load() {
  const QString stored = UPlayerPrefs::GetString(kBandKey);
  if (stored.isEmpty()) {
    SetBand(BandOfPlayer());
  } else {
    currentTag_ = BandNamed(stored);
  }
}

void UserPayState::Trigger() {
  const PlayerTag band = BandOfPlayer();
  if (band == currentTag_) return;
  Log::Error(Format("付费标签变化{0}->{1}", PlayerTagName(currentTag_), PlayerTagName(band)));
  SetBand(band);
  EventDispatcher::TriggerEvent(EventKey::E_PlayerTagChange);
  BQAnalyReport::PutUserTagChange(DataManager::Player().PlayLevel);
}

}  // namespace zg
