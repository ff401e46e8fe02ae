#include "game/analytics/user_type_manager.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/segments/passing_state.h"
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

constexpr auto kStateKey = "CurrentTypeState";

FSMState StateOf(PlayerTag tag) {
  switch (tag) {
    case PlayerTag::waitforaf:
      return FSMState::WaitForAF;
    case PlayerTag::user_free:
      return FSMState::Userfree;
    case PlayerTag::campaign:
      return FSMState::Campaign;
    case PlayerTag::highiap:
      return FSMState::Highiap;
    default:
      return FSMState::UserPay;
  }
}

std::shared_ptr<BaseType> MakeState(FSMState code) {
  switch (code) {
    case FSMState::WaitForAF:
      return std::make_shared<WaitForAFState>();
    case FSMState::Campaign:
      return std::make_shared<PassingState>(PassingState::kCampaignState);
    case FSMState::Highiap:
      return std::make_shared<PassingState>(PassingState::kHighiapState);
    case FSMState::Userfree:
      return std::make_shared<UserfreeState>();
    case FSMState::UserPay:
      return std::make_shared<UserPayState>();
  }
  return nullptr;
}

}  // namespace

void UserTypeManager::Init() {
  if (UPlayerPrefs::HasKey(kStateKey)) {
    currentType_ = MakeState(static_cast<FSMState>(UPlayerPrefs::GetInt(kStateKey)));
    if (currentType_) currentType_->Load();
  } else {
    Enter(MakeState(FSMState::WaitForAF));
  }
  EventDispatcher::AddEventListener(EventKey::MaxMainLevelChange, this, &UserTypeManager::Trigger);
  Trigger();
}

PlayerTag UserTypeManager::GetUserTag() const {
  return currentType_ ? currentType_->GetUserType() : PlayerTag::unknown;
}

void UserTypeManager::ChangeType(PlayerTag nextState, bool isSyncFirebase) {
  const std::shared_ptr<BaseType> next = MakeState(StateOf(nextState));
  Log::Error(Format("分层切换{0}->{1}", PlayerTagName(GetUserTag()), PlayerTagName(next->GetUserType())));
  Enter(next);
  BQAnalyReport::PutUserTagChange(DataManager::Player().PlayLevel);
  if (!isSyncFirebase) FirebaseSyncManager::Instance().UpdateUserType();
}

void UserTypeManager::Enter(const std::shared_ptr<BaseType>& state) {
  if (currentType_) currentType_->EndLife();
  currentType_ = state;
  UPlayerPrefs::SetInt(kStateKey, static_cast<int>(state->GetCurrentFsmState()));
  state->Enter();
}

void UserTypeManager::Trigger() {
  // A copy, since the state may have itself replaced.
  if (const std::shared_ptr<BaseType> state = currentType_) state->Trigger();
}

}  // namespace zg
