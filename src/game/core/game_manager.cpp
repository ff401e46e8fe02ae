#include "game/core/game_manager.h"

#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/g_application.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/test_scene_change.h"
#include "game/data/config_data.h"

namespace zg {
namespace {

constexpr int kVersionText = 70013;

}  // namespace

ZG_REGISTER(GameManager)

GameManager::GameManager() { SetServerTime(DeviceClock::UtcNow()); }

void GameManager::Init(const TimeRequest& askServerTime) {
  IsDebug = false;
  SetServerTime(DeviceClock::UtcNow());
  Log::Error(Format("SevertimeStamp = {0}", SevertimeStamp()));

  requestPending_ = static_cast<bool>(askServerTime);
  if (askServerTime) {
    askServerTime(this, [this](bool replied) {
      // The reply has set the clock already; without one it stays on the device's.
      if (!replied) SetServerTime(DeviceClock::UtcNow());
      requestPending_ = false;
    });
  }
  StartTask(AnnounceServerTime());
}

Task GameManager::AnnounceServerTime() {
  co_await WaitUntil([this] { return GApplication::Initialized() && !requestPending_; });
  EventDispatcher::TriggerEvent(EventKey::E_GetServerTimeSuccess);
}

void GameManager::OnPause(bool paused) {
  if (paused) {
    pauseTime_ = ServerTime();
  } else if (pauseTime_.secsTo(ServerTime()) >= qint64{ConfigData::OFF_LINE_TIME} * 60) {
    EventDispatcher::TriggerEvent(EventKey::E_ApplicationReload);
    TestSceneChange::LoadEmpty();
  } else {
    EventDispatcher::TriggerEvent(EventKey::E_ApplicationResume);
  }
}

QDateTime GameManager::ServerTime() const {
  return serverTime_.addMSecs(qRound64((Time::Real() - serverTimeSyncTime_) * 1000));
}

void GameManager::UpdateTimeStamp(qint64 serverTimeMs) {
  SetServerTime(Zero().addSecs(serverTimeMs / 1000));
  EventDispatcher::TriggerEvent(EventKey::E_RecieveServerTime, serverTimeMs);
}

void GameManager::SetServerTime(const QDateTime& time) {
  serverTime_ = time;
  serverTimeSyncTime_ = Time::Real();
}

int GameManager::VersionCode() { return CommonMethod::TryParseInt(Environment::Version().remove('.')); }

QString GameManager::VersionName() { return LocalLanguage::Item(kVersionText, Environment::Version()); }

}  // namespace zg
