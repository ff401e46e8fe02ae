#include "game/core/game_manager.h"

#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/g_application.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/core/test_scene_change.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/net/network_msg_helper.h"
#include "game/shop/ad_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr int kVersionText = 70013;
constexpr int kTimeoutSeconds = 5;

}  // namespace

GameManager::GameManager() { SetServerTime(DeviceClock::UtcNow()); }

void GameManager::Init() {
  initialized_ = true;
  SetServerTime(DeviceClock::UtcNow());
  Log::Error(Format("SevertimeStamp = {0}", SevertimeStamp()));

  // The message layer has set the clock by the time that it hands over a reply.
  requestPending_ = true;
  const auto onReply = [this](const Json& /*reply*/) { requestPending_ = false; };
  const auto onError = [this](const QString& error) {
    Log::Error(error);
    requestPending_ = false;
  };
  NetworkMsgHelper::SendMsg(this, ConfigData::ServerTimeURL(), CSRequestBase(), onReply, onError, kTimeoutSeconds);
  StartTask(this, AnnounceServerTime());
}

Task GameManager::AnnounceServerTime() {
  co_await WaitUntil([this] { return GApplication::Initialized() && !requestPending_; });
  EventDispatcher::TriggerEvent(EventKey::E_GetServerTimeSuccess);
}

void GameManager::StartGame() {
  ResourcesManager::Instantiate("UI/Root/Root");
  ResourcesManager::Instantiate("UI/Root/UIRoot");
  PageManager::Instance().Init();

  PlayerData& player = DataManager::Player();
  if (player.CurrentLevel == ConfigData::NORAML_GAME_START_ID) {
    player.PlayLevel = player.CurrentLevel;
    GameSceneController::Instance().InitLevel(player.PlayLevel, true, false);
  } else {
    PageManager::Instance().OpenUI(UiName::UI_HOME_PAGE_S);
  }
}

void GameManager::OnPause(bool paused) {
  if (!initialized_) return;
  if (paused) {
    pauseTime_ = ServerTime();
  } else if (pauseTime_.secsTo(ServerTime()) >= qint64{ConfigData::OFF_LINE_TIME} * 60) {
    ADManager::Instance().SetBannerActive(false);
    TestSceneChange::LoadEmpty();
  } else {
    PlayerBehaiverData::Instance().PlayerLogin();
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
