/*
 * Stores and announces the `user_free` segment on entry, then checks at each `Trigger` for a
 * purchase, which moves the player to `user_pay`.
 */
#include "game/analytics/segments/userfree_state.h"

#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/event_dispatcher.h"

namespace zg {

void UserfreeState::Enter() {
  currentFsmState = FSMState::Userfree;
  BaseType::Enter();
  EventDispatcher::TriggerEvent(EventKey::E_PlayerTagChange);
}

void UserfreeState::Trigger() {
  if (PlayerBehaiverData::Instance().PlayerHasPay()) typeManager->ChangeType(PlayerTag::user_pay);
}

}  // namespace zg
