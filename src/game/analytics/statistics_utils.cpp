/*
 * Starts the analytics hub and passes its events on to the host bridge, the data SDK and the
 * Facebook service. `Init` stores the install time and listens for the online tables and the
 * clock; `StartTrack` then settles the new-user tag, listens to the game's events and builds the
 * milestone table with that tag. The tag and the table are shared state:
 * `LogCustomEventForNewUser` reads both to decide whether and where an event goes. `LogAppEvent`
 * sends from a coroutine, while the other calls to the host and to Facebook are made directly
 * inside `Quietly`.
 */
#include "game/analytics/statistics_utils.h"

#include "engine/base/task.h"
#include "game/analytics/hub/user_event.h"
#include "game/analytics/level_analy_data.h"
#include "game/analytics/player_tag_on_line_data.h"
#include "game/analytics/quietly.h"
#include "game/analytics/vld_sdk_manager.h"
#include "game/analytics/wallet_reports.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config/analytics_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "platform/app_events/app_events.h"
#include "platform/service.h"

// The hub's start and its senders. What it counts is in hub/milestones.cpp.

namespace zg {
namespace {

// How the host is told which service an event is for.
constexpr int kFirebasePlatform = 16;
constexpr int kAppsFlyerPlatform = 65536;

// The tag comes from up to two writes, of which the later wins. A player with the old mark gets 1,
// but one who also still stands at the start level ends with the current version code, say 120.
// Anyone else keeps what an earlier start stored.
int UpdateNewUserTag() {
  constexpr auto kTagKey = "NewUserTag";
  constexpr auto kOldMarkKey = "NewUserForThisVersion";
  // Deleting the mark makes this a one-time conversion; otherwise each start would put the tag
  // back to 1.
  if (UPlayerPrefs::HasKey(kOldMarkKey) && UPlayerPrefs::GetBool(kOldMarkKey, true)) {
    UPlayerPrefs::DeleteKey(kOldMarkKey);
    UPlayerPrefs::SetInt(kTagKey, 1);
  }
  // Repeated at each start until the player leaves the start level, so an app update before that
  // moves the tag to the newer version.
  if (DataManager::Player().CurrentLevel == ConfigData::NORAML_GAME_START_ID) {
    UPlayerPrefs::SetInt(kTagKey, GameManager::VersionCode());
  }
  return UPlayerPrefs::GetInt(kTagKey);
}

/// Earlier versions kept the eCPM sums of some targets under other keys.
void MigrateEcpmSum(int targetValue) {
  static const std::map<int, const char*> kOlderKeys = {
      {20, "DoubleEcpmLoopSum02"}, {30, "DoubleEcpmLoopSum03"}, {50, "DoubleEcpmLoopSum05"}, {100, "DoubleEcpmLoopSum"},
      {200, "DoubleEcpmLoopSum1"}, {300, "DoubleEcpmLoopSum2"}, {400, "DoubleEcpmLoopSum3"}};
  // Targets outside the list had no older key, so there is nothing to move.
  const auto older = kOlderKeys.find(targetValue);
  if (older == kOlderKeys.end()) return;
  const double sum = UPlayerPrefs::GetDouble(older->second);
  // Zero means nothing stored or already moved. Without this return a second load of the table
  // would overwrite the running sum with 0.
  if (sum == 0) return;
  UPlayerPrefs::SetDouble(MilestoneTable::EcpmSumKey(targetValue), sum);
  // Clearing the older key marks the move as done. A sum of 0.8 for target 100 goes to the new key
  // once; at the next load the older key reads 0 and the new sum is left to grow.
  UPlayerPrefs::SetDouble(older->second, 0);
}

NativeBridge::Parameters ForHost(const EventParams& params) {
  NativeBridge::Parameters parameters;
  for (const auto& [key, value] : params) parameters[key] = value;
  return parameters;
}

void SendToFacebook(const QString& name, std::optional<float> valueToSum, const EventParams& params) {
  Json parameters = Json::object();
  for (const auto& [key, value] : params) parameters[key.toStdString()] = value;
  Quietly([&] { Service<AppEvents>::Get().LogAppEvent(name, valueToSum, parameters); });
}

}  // namespace

void StatisticsUtils::Init(Component& host) {
  // Held as a `QPointer`, which turns null when the component is destroyed; `LogAppEvent` then
  // falls back to the scene as owner.
  biBehaviour = &host;
  PlayerTagOnLineData::Refresh();
  constexpr auto kInstallKey = "InstallAppLocalTick";
  installTick_ = UPlayerPrefs::GetLong(kInstallKey);
  // Zero stands for a first start. The tick is written once and later starts read it back, so it
  // keeps marking the install.
  if (installTick_ == 0) {
    installTick_ = LocalTick();
    UPlayerPrefs::SetLong(kInstallKey, installTick_);
  }
  // The event may arrive before `StartTrack`. The table is then built with `userTag_` still 0, and
  // `StartTrack` builds it again with the real tag.
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &StatisticsUtils::LoadTable);
  LevelAnalyData::Instance().Init();
  ReportWallet(this);
  EventDispatcher::AddEventListener(EventKey::E_ApplicationTick, this, &StatisticsUtils::OnTimer);
}

void StatisticsUtils::StartTrack() {
  const int startupTimes = AddToStoredCount("StartUpTimes", 1);
  // Has to precede `LoadTable`, which passes the tag to `MilestoneTable::From`.
  userTag_ = UpdateNewUserTag();

  EventDispatcher::AddEventListener(EventKey::E_PageOpened, this,
                                    [this](const QString& pageName, PageBase*) { OnPageOpened(pageName); });
  EventDispatcher::AddEventListener(EventKey::E_LevelStartAnimFinish, this, &StatisticsUtils::OnEnterLevel);
  EventDispatcher::AddEventListener(EventKey::FindWord, this, &StatisticsUtils::OnFoundBouns);
  EventDispatcher::AddEventListener(EventKey::E_UseProp, this, &StatisticsUtils::OnUseProp);

  LoadTable();
  SendStartMilestones(startupTimes);
}

void StatisticsUtils::LoadTable() {
  // Replaces the whole table, so no iterator or element reference taken from `EcpmOutputEvents`
  // may be kept across a load.
  table_ =
      MilestoneTable::From(DataManager::Instance().SelectConfigArrayT<UserTrackConfig>({{"Id", ">", 0}}), userTag_);
  // One target per key is enough, as the first milestone stands for its list. `front` needs that
  // list to be non-empty.
  for (const auto& [key, milestones] : table_.ecpmOutputEvents) MigrateEcpmSum(milestones.front().TargetValue);
}

void StatisticsUtils::LogCustomEvent(const QString& name, const EventParams& params) {
  VLDSdkManager::Instance().LogCustom(name, name, params);
  LogAppEvent(name, params);
}

// `std::nullopt` picks the private overload, which calls the host with no parameter argument at
// all.
void StatisticsUtils::LogAppEvent(const QString& name) { LogAppEvent(name, std::nullopt); }

void StatisticsUtils::LogAppEvent(const QString& name, const EventParams& params) {
  // An empty `params` still counts as given here: the host gets an empty parameter set, unlike in
  // the overload above.
  LogAppEvent(name, std::optional(params));
}

void StatisticsUtils::LogAppEvent(const QString& name, std::optional<EventParams> params) {
  // The event and its parameters are taken by value and nothing is captured. A coroutine keeps its
  // parameters in its own frame, whereas captures would live in this local lambda, which is gone
  // before the task resumes.
  auto forward = [](QString event, std::optional<EventParams> parameters) -> Task {
    Quietly([&] {
      if (parameters) {
        NativeBridge::Android_LogEventWithParameters(event, ForHost(*parameters));
      } else {
        NativeBridge::Android_LogEventWithParameters(event);
      }
    });
    // The event has been sent by now; this wait keeps the task alive for one more frame.
    co_await NextFrame();
  };
  // Before the start-up has named the host, there is no frame task to hand it to.
  if (biBehaviour) {
    StartTask(biBehaviour.data(), forward(name, std::move(params)));
  } else {
    StartTask(Owner::Scene(), forward(name, std::move(params)));
  }
}

void StatisticsUtils::LogCustomEventForNewUser(const QString& name, const EventParams& params) {
  // A tag of 0 or less marks a player who is not counted as new, and the event is dropped.
  if (userTag_ <= 0) return;
  const auto row = table_.eventOutPutConfigFromDb.find(name);
  const LogPlatform channels =
      row != table_.eventOutPutConfigFromDb.end() ? row->second.logPlatform : LogPlatform{.firebase = true};

  // The channels are independent, so one event may go to several. A row with `facebook` and
  // `appsflyer` set makes two sends and skips Firebase. Firebase gets the name alone, the other
  // two also the parameters.
  if (channels.firebase) {
    Quietly([&] { NativeBridge::Android_LogEventWithParametersToPlatform(name, kFirebasePlatform); });
  }
  if (channels.facebook) LogCustomEventToFB(name, params);
  if (channels.appsflyer) {
    Quietly([&] { NativeBridge::Android_LogEventWithParametersToPlatform(name, kAppsFlyerPlatform, ForHost(params)); });
  }
}

void StatisticsUtils::LogCustomEventToFB(const QString& name, const EventParams& params) {
  SendToFacebook(name, std::nullopt, params);
}

void StatisticsUtils::LogCustomEventToFB(const QString& name, float valueToSum, const EventParams& params) {
  SendToFacebook(name, valueToSum, params);
}

void StatisticsUtils::LogPurchaseToFB(float amount, const QString& currency) {
  Quietly([&] { Service<AppEvents>::Get().LogPurchase(amount, currency); });
}

void StatisticsUtils::LogEventToFirebase(const QString& name, const QString& json) {
  Quietly([&] { NativeBridge::Android_LogEventToFirebase(name, json); });
}

void StatisticsUtils::LogCustomEventToAppsFlyer(const QString& name, const EventParams& /*params*/) {
  Quietly([&] { NativeBridge::Android_LogEventWithParametersToPlatform(name, kAppsFlyerPlatform); });
}

}  // namespace zg
