/*
 * Holds a player in `campaign` or `highiap` until a purchase or until enough levels or days have
 * passed. `Enter` stores the level and the install day as marks, and each `Trigger` compares the
 * present values with them. Both classes hand their own `Thresholds` to the shared `Entered` and
 * `Triggered`, so a change there affects both segments.
 */
#include "game/analytics/segments/campaign_state.h"

#include <array>

#include "engine/base/clock.h"
#include "game/analytics/install_days.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/player_tag_on_line_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"

// The two segments follow one rule, each with its own keys and thresholds.

namespace zg {
namespace {

struct Thresholds {
  const char* levelKey;
  const char* installDayKey;
  // A member pointer, so the limits are read from the current configuration at each check and not
  // fixed when the segment is entered.
  std::array<int, 2> (PlayerTagOnLineData::*config)() const;  ///< levels, days
  PlayerTag fallsTo;
};

constexpr Thresholds kCampaign{CampaignState::kLevelKey, CampaignState::kInstallDayKey,
                               &PlayerTagOnLineData::GetCampaignToFreeConfig, PlayerTag::user_free};
constexpr Thresholds kHighiap{HighiapState::kLevelKey, HighiapState::kInstallDayKey,
                              &PlayerTagOnLineData::GetHighiapToCampaighConfig, PlayerTag::campaign};

void Entered(const Thresholds& segment, const QDateTime& installTime) {
  EventDispatcher::TriggerEvent(EventKey::E_PlayerTagChange);
  UPlayerPrefs::SetInt(segment.levelKey, DataManager::Player().PlayLevel);
  // `installTime` must be set before this, since the day mark is counted from it.
  UPlayerPrefs::SetInt(segment.installDayKey, WholeDaysBetween(installTime, DeviceClock::Now()));
}

void Triggered(const Thresholds& segment, const QDateTime& installTime, UserTypeManager* manager) {
  // Payment is looked at first, so a buyer whose stay is also over goes to `user_pay` and not down
  // a segment.
  if (PlayerBehaiverData::Instance().PlayerHasPay()) {
    manager->ChangeType(PlayerTag::user_pay);
    return;
  }
  const auto [levels, days] = (PlayerTagOnLineData::Current().*segment.config)();
  const int daysNow = WholeDaysBetween(installTime, DeviceClock::Now());
  // Entered on day 2 at level 40, with limits of 30 levels and 3 days, the stay ends on day 5 or
  // at level 71. Level 70 is not enough, as the level test is strict and the day test is not.
  if (daysNow >= UPlayerPrefs::GetInt(segment.installDayKey) + days ||
      DataManager::Player().PlayLevel > UPlayerPrefs::GetInt(segment.levelKey) + levels) {
    manager->ChangeType(segment.fallsTo);
  }
}

}  // namespace

void CampaignState::Enter() {
  // Set before `BaseType::Enter`, which stores this very field.
  currentFsmState = FSMState::Campaign;
  BaseType::Enter();
  installTime = InstallTime();
  Entered(kCampaign, installTime);
}

// The stored marks are left alone, so a restart does not begin the stay anew.
void CampaignState::Load() {
  currentFsmState = FSMState::Campaign;
  installTime = InstallTime();
}

void CampaignState::Trigger() { Triggered(kCampaign, installTime, typeManager); }

void HighiapState::Enter() {
  currentFsmState = FSMState::Highiap;
  BaseType::Enter();
  installTime = InstallTime();
  Entered(kHighiap, installTime);
}

void HighiapState::Load() {
  currentFsmState = FSMState::Highiap;
  installTime = InstallTime();
}

void HighiapState::Trigger() {
  Log::Error("HighiapState: Trigger");
  Triggered(kHighiap, installTime, typeManager);
}

}  // namespace zg
