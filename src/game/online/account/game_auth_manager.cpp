#include "game/online/account/game_auth_manager.h"

#include "engine/base/text.h"
#include "game/achievements/achiviment_manager.h"
#include "game/core/common_method.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/online/net/network_msg_helper.h"
#include "game/tournament/championship_manager.h"

namespace zg {
namespace {

constexpr auto kGameIdKey = "GameID";
constexpr int kTimeoutSeconds = 5;

/// A refusal carries no id, and must not erase the one we have.
void StoreGameId(const QString& reply) {
  const QString gameId = JsonText(ParseJson(reply).value_or(Json()), "gameId");
  if (!gameId.isEmpty()) DataManager::Instance().SetString(kGameIdKey, gameId);
}

}  // namespace

void GameAuthManager::Init() {
  profile_.emplace();
  // PENDING(online): the listeners, configuration and records of the tracking-consent prompts
  StartLogin();
}

QString GameAuthManager::GameUserId() { return DataManager::Instance().GetString(kGameIdKey); }

void GameAuthManager::StartLogin() {
  const HttpFields form = {{"clientId", NetAPI::PARAM_VALUE_USER_ID()},
                           {"firebaseId", FirebaseSyncManager::Instance().CurrentUserId()},
                           {NetAPI::PARAM_NAME_IS_RELEASE, ToText(NetAPI::PARAM_VALUE_IS_RELEASE)}};
  StartTask(this, NetAPI::PostFormTask(ConfigData::FunctionURL("reg-getGameIdAndroid"), form, StoreGameId, {},
                                       kTimeoutSeconds));
}

void GameAuthManager::StartLogin2() {
  CSLogin login;
  GUserProfile().Describe(login);
  login.curMedal = AchivimentManager::Instance().MedalOwnedPoint();
  login.curTrophy = UPlayerPrefs::GetInt("TotalCrownCount");
  login.curLevel = CommonMethod::GetCurrentLevelNumber();
  login.masterLevel = DataManager::Player().EndlessLevelIndex;
  login.region = DataManager::Instance().GetString("UserCountry");
  login.facebookId = FbManager::Instance().FbId();

  const auto onReply = [this](const Json& json) {
    isWaittingLogin_ = false;
    const SCLoginMsg reply = SCLoginMsg::FromJson(json);
    ChampionshipManager::Instance().OnLogin(reply.champUserInfo, reply.unClaimedReward);
  };
  const auto onError = [this](const QString& /*error*/) { isWaittingLogin_ = false; };
  isWaittingLogin_ = true;
  NetworkMsgHelper::SendMsg(this, ConfigData::NewFunctionURL("login"), login, onReply, onError, kTimeoutSeconds);
}

Task GameAuthManager::WattingInit() {
  co_await WaitWhile([this] { return isWaittingLogin_; });
}

}  // namespace zg
