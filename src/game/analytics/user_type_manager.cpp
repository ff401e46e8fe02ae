/*
 * Keeps the player's segment as one state object and swaps that object when the segment changes.
 * `Init` restores the state from its stored code, or enters the waiting state on a new install,
 * and then lets it check at once whether to move on. After that each new main level triggers the
 * current state again. States reach the manager through `SetTypeManager`, and `ChangeType` does
 * the swap.
 */
#include "game/analytics/user_type_manager.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/segments/base_type.h"
#include "game/analytics/segments/campaign_state.h"
#include "game/analytics/segments/user_pay_state.h"
#include "game/analytics/segments/userfree_state.h"
#include "game/analytics/segments/wait_for_af_state.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"

namespace zg {
namespace {

/// None for a code that names no state.
std::unique_ptr<BaseType> StateOfCode(int code) {
  switch (static_cast<FSMState>(code)) {
    case FSMState::WaitForAF:
      return std::make_unique<WaitForAFState>();
    case FSMState::Campaign:
      return std::make_unique<CampaignState>();
    case FSMState::Highiap:
      return std::make_unique<HighiapState>();
    case FSMState::Userfree:
      return std::make_unique<UserfreeState>();
    case FSMState::UserPay:
      return std::make_unique<UserPayState>();
  }
  return nullptr;
}

// Never returns null, so `ChangeType` uses the result unchecked. Tags without a case of their own,
// `unknown` among them, lead to `UserPayState`.
std::unique_ptr<BaseType> StateOfTag(PlayerTag tag) {
  switch (tag) {
    case PlayerTag::waitforaf:
      return std::make_unique<WaitForAFState>();
    case PlayerTag::user_free:
      return std::make_unique<UserfreeState>();
    case PlayerTag::campaign:
      return std::make_unique<CampaignState>();
    case PlayerTag::highiap:
      return std::make_unique<HighiapState>();
    default:
      return std::make_unique<UserPayState>();
  }
}

}  // namespace

UserTypeManager::UserTypeManager() : currentType(std::make_unique<UnknowTypeState>()) {}

UserTypeManager::~UserTypeManager() = default;

void UserTypeManager::Init() {
  if (UPlayerPrefs::HasKey(kStateKey)) {
    // A stored code that names no state leaves the constructor's `UnknowTypeState` in place.
    if (std::unique_ptr<BaseType> stored = StateOfCode(UPlayerPrefs::GetInt(kStateKey))) {
      currentType = std::move(stored);
      // Set before `Load` or `Enter`, so that the state can already reach its manager there.
      currentType->SetTypeManager(this);
      currentType->Load();
    }
  } else {
    currentType = std::make_unique<WaitForAFState>();
    currentType->SetTypeManager(this);
    // A fresh state is entered, whereas a restored one is loaded, because it was entered in an
    // earlier run.
    currentType->Enter();
  }
  EventDispatcher::AddEventListener(EventKey::MaxMainLevelChange, this, &UserTypeManager::OnMaxMainLevelChange);
  currentType->Trigger();
}

PlayerTag UserTypeManager::GetUserTag() const { return currentType->GetUserType(); }

void UserTypeManager::ChangeType(PlayerTag nextState, bool isSyncFirebase) {
  std::unique_ptr<BaseType> next = StateOfTag(nextState);
  next->SetTypeManager(this);
  // Read while `currentType` is still the old state; after the exchange it would name the new
  // state as its own predecessor.
  next->SetLastState(currentType->GetCurrentFsmState());
  Log::Error(Format("分层切换{0}->{1}", PlayerTagName(GetUserTag()), PlayerTagName(nextState)));
  currentType->Leave();
  // The old state has left before the new one enters, and `currentType` is already the new one
  // during `Enter`, so `GetUserTag` called from there gives the new tag.
  leftType_ = std::exchange(currentType, std::move(next));
  currentType->Enter();
  BQAnalyReport::PutUserTagChange(DataManager::Player().PlayLevel);
  if (!isSyncFirebase) FirebaseSyncManager::Instance().UpdateUserType();
}

void UserTypeManager::OnMaxMainLevelChange(bool /*pReachNewLevelByRemoteData*/, bool /*pReachNewLevelByCompensate*/) {
  // The level is archived first, so that `Trigger` runs with it already noted.
  currentType->ArchiveLevel();
  currentType->Trigger();
}

}  // namespace zg
