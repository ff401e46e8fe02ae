/*
 * Measures how long the player was away and finds the gift which that absence has earned. Losing
 * focus stores the server time and schedules a notification; regaining focus cancels it and turns
 * the stored time into mPlayerLeaveSeconds. GetCanReceiveConfig compares that span with the rows
 * loaded by Init, and ReceiveReward records the claim and starts a new span. The stamp and the
 * claimed ids are kept through DataManager, so Init can restore both.
 */
#include "game/events/gifts/return_reward_manager.h"

#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {
namespace {

constexpr auto kLeaveStamp = "PlayerLeaveTimestamp";
constexpr auto kReceived = "ReceivedReturnRewardIDs";
constexpr int kNotificationText = 70149;

}  // namespace

void ReturnRewardManager::Init() {
  isInit = true;
  mConfigs = DataManager::Instance().SelectConfigArrayT<ReturnRewardConfig>();
  LoadReceivedRewardIDs();
  GetPlayerLeaveTime();
  EventDispatcher::AddEventListener(EventKey::E_ApplicationFocus, this, &ReturnRewardManager::OnFocusChanged);
}

void ReturnRewardManager::LoadReceivedRewardIDs() {
  mReceivedRewardIDs = CommonMethod::TryParseListInt(DataManager::Instance().GetString(kReceived), '&');
}

void ReturnRewardManager::GetPlayerLeaveTime() {
  const QString stamp = DataManager::Instance().GetString(kLeaveStamp);
  // A missing stamp, or one that parses to 0 or less, counts as no absence. A stamp of 1000 read
  // at 4600 gives 3600 seconds.
  const qint64 left = stamp.isEmpty() ? 0 : CommonMethod::TryParseLong(stamp);
  mPlayerLeaveSeconds = left > 0 ? static_cast<int>(GameManager::Instance().ServerSeconds() - left) : 0;
}

void ReturnRewardManager::RestartTimeAway() {
  DataManager::Instance().SetString(kLeaveStamp, QString::number(GameManager::Instance().ServerSeconds()));
  mPlayerLeaveSeconds = 0;
}

void ReturnRewardManager::OnFocusChanged(bool focus) {
  if (!isInit) return;
  if (!focus) {
    DataManager::Instance().SetString(kLeaveStamp, QString::number(GameManager::Instance().ServerSeconds()));
    NotifyReturnReward();
    return;
  }
  NativeBridge::CancelNotification(NotificationID);
  GetPlayerLeaveTime();
}

bool ReturnRewardManager::Applies(const ReturnRewardConfig& row) const {
  // A claimed id blocks its row unless claimRepeat is set. The level must be passed, not just
  // reached: a row with level 10 applies from level 11.
  const bool taken = std::ranges::find(mReceivedRewardIDs, row.Id) != mReceivedRewardIDs.end();
  return row.level < DataManager::Player().CurrentLevel && (row.claimRepeat || !taken);
}

int ReturnRewardManager::GetLeastReceiveTime() const {
  return LeastReceiveTime(mConfigs, [this](const ReturnRewardConfig& row) { return Applies(row); });
}

int ReturnRewardManager::LeastReceiveTime(const std::vector<ReturnRewardConfig>& rows,
                                          const std::function<bool(const ReturnRewardConfig&)>& applies) {
  int least = 0;
  for (const ReturnRewardConfig& row : rows) {
    // A row due at once (0) gives no moment to notify of; it neither counts nor hides the others.
    if (row.offlineTime <= 0 || !applies(row)) continue;
    if (least == 0 || row.offlineTime < least) least = row.offlineTime;
  }
  return least;
}

void ReturnRewardManager::NotifyReturnReward() const {
  const int delay = GetLeastReceiveTime();
  if (delay <= 0) return;
  NativeBridge::SendNotification(delay, NotificationID, ConfigData::GAME_NAME, LocalLanguage::Item(kNotificationText),
                                 NotifyID::Normal);
}

std::optional<ReturnRewardConfig> ReturnRewardManager::GetCanReceiveConfig() {
  // The first matching row in table order wins, not the one with the longest absence. The span is
  // left alone when a row is found, so asking again before ReceiveReward gives the same row.
  for (const ReturnRewardConfig& row : mConfigs) {
    if (Applies(row) && mPlayerLeaveSeconds >= row.offlineTime) return row;
  }
  RestartTimeAway();
  return std::nullopt;
}

void ReturnRewardManager::ReceiveReward(const ReturnRewardConfig* row) {
  if (!row) return;
  // A repeatable row adds its id again with each claim; Applies only asks whether the id is
  // present.
  mReceivedRewardIDs.push_back(row->Id);
  DataManager::Instance().SetString(kReceived, CommonMethod::ListToString(mReceivedRewardIDs, '&'));
  RestartTimeAway();
}

}  // namespace zg
