#include "game/core/game_manager.h"

#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"

namespace zg {
namespace {

constexpr int kVersionText = 70013;

}  // namespace

GameManager::GameManager() { SetServerTime(DeviceClock::UtcNow()); }

void GameManager::Init() {}       // PENDING(core)
void GameManager::StartGame() {}  // PENDING(core)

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
