/*
 * Decides a new player's first segment. The attribution reply, the time-out or a purchase ends the
 * wait, whichever comes first; each stores a first tag and then asks the manager for the change,
 * which comes after because it replaces this state.
 */
#include "game/analytics/segments/wait_for_af_state.h"

#include "game/analytics/af_conversion_entity.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

/// The marketing people put a segment's name into the campaign's.
PlayerTag SegmentOf(const QString& campaign) {
  const QString lower = campaign.toLower();
  // The order decides when a name holds several: "Campaign_highiap" gives `campaign`. So does a
  // name that holds none.
  if (lower.contains("campaign")) return PlayerTag::campaign;
  if (lower.contains("highiap")) return PlayerTag::highiap;
  if (lower.contains("user_free")) return PlayerTag::user_free;
  return PlayerTag::campaign;
}

void StoreFirstTag(PlayerTag tag) { UPlayerPrefs::SetString(WaitForAFState::kFirstTagKey, PlayerTagName(tag)); }

}  // namespace

void WaitForAFState::Enter() {
  currentFsmState = FSMState::WaitForAF;
  BaseType::Enter();
  EventDispatcher::AddEventListener(EventKey::E_AfCallBack, this, &WaitForAFState::OnAfCallBack);
  timer1 = TimerTrigger::Run(kLongestWait, [this] { OnTimeOut(); }, this);
}

void WaitForAFState::Load() {
  currentFsmState = FSMState::WaitForAF;
  timer2 = TimerTrigger::Run(kLongestWait, [this] { OnTimeOut(); }, this);
}

void WaitForAFState::OnTimeOut() {
  if (afback) return;
  StoreFirstTag(PlayerTag::campaign);
  typeManager->ChangeType(PlayerTag::campaign);
}

void WaitForAFState::OnAfCallBack(const QString& conversionData) {
  if (afback) return;
  const std::optional<AFConversionEntity> conversion = AFConversionEntity::Parse(conversionData);
  // A reply without a campaign name does not end the wait: `afback` stays false, and a later reply
  // or the time-out can still decide.
  if (!conversion || conversion->campaign.isEmpty()) return;
  const PlayerTag tag = SegmentOf(conversion->campaign);
  StoreFirstTag(tag);
  typeManager->ChangeType(tag);
  afback = true;
}

void WaitForAFState::Trigger() {
  if (!PlayerBehaiverData::Instance().PlayerHasPay()) return;
  // A buyer goes straight to `user_pay`, but the first tag is still recorded as `campaign`.
  StoreFirstTag(PlayerTag::campaign);
  typeManager->ChangeType(PlayerTag::user_pay);
}

void WaitForAFState::Leave() {
  EventDispatcher::RemoveEventListener(EventKey::E_AfCallBack, this, &WaitForAFState::OnAfCallBack);
  // Only one of the timers was started, by `Enter` or by `Load`; cancelling both saves asking
  // which.
  timer1.Cancel();
  timer2.Cancel();
}

}  // namespace zg
