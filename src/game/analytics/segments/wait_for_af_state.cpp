#include "game/analytics/segments/wait_for_af_state.h"

#include "game/analytics/af_conversion_entity.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/timer.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

constexpr double kLongestWait = 30;

/// The marketing people put a segment's name into the campaign's.
PlayerTag SegmentOf(const QString& campaign) {
  for (const PlayerTag tag : {PlayerTag::campaign, PlayerTag::highiap, PlayerTag::user_free}) {
    if (campaign.contains(PlayerTagName(tag), Qt::CaseInsensitive)) return tag;
  }
  return PlayerTag::campaign;
}

void EndWait(PlayerTag firstTag, PlayerTag next) {
  UPlayerPrefs::SetString(WaitForAFState::kFirstTagKey, PlayerTagName(firstTag));
  UserTypeManager::Instance().ChangeType(next);
}

void OnAttribution(const QString& text) {
  const std::optional<AFConversionEntity> conversion = AFConversionEntity::Parse(text);
  if (!conversion || conversion->campaign.isEmpty()) return;
  const PlayerTag tag = SegmentOf(conversion->campaign);
  EndWait(tag, tag);
}

}  // namespace

void WaitForAFState::Enter() {
  EventDispatcher::AddEventListener(EventKey::E_AfCallBack, this, &OnAttribution);
  StartTimeout();
}

void WaitForAFState::StartTimeout() {
  TimerTrigger::Run(kLongestWait, [] { EndWait(PlayerTag::campaign, PlayerTag::campaign); }, this);
}

void WaitForAFState::Trigger() {
  if (PlayerBehaiverData::Instance().PlayerHasPay()) EndWait(PlayerTag::campaign, PlayerTag::user_pay);
}

}  // namespace zg
