#include "game/analytics/rows/shared_columns.h"

#include "engine/base/environment.h"
#include "game/analytics/install_days.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/common_method.h"
#include "game/core/game_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/online/facebook/fb_manager.h"
#include "game/shop/shop_manager.h"

namespace zg::bq {

QString VersionText() { return "version_android_" + Environment::Version(); }

QString UserTypeText() { return PlayerTagName(UserTypeManager::Instance().GetUserTag()); }

QString SceneText() {
  switch (ShopManager::Instance().CurrentScene) {
    case PlayScene::Home:
      return "login";
    case PlayScene::MainLevel:
      return "normal";
    case PlayScene::DailyLevel:
      return "daily";
    case PlayScene::EndlessLevel:
      return "master";
  }
  return {};
}

int LevelNumber() {
  const PlayerData& player = DataManager::Player();
  return CommonMethod::IsPlayEndlessLevel() ? player.EndlessLevelIndex : player.PlayLevel;
}

int PropCount(int propId) { return DataManager::Player().GetPropCount(propId); }

void UserId(Json& row) { row["userid"] = DeviceFacts::Instance().userid; }
void UserIdGroup(Json& row) { row["userIDGroup"] = DeviceFacts::Instance().userIDGroup; }
void Version(Json& row) { row["version"] = VersionText(); }
void UserType(Json& row) { row["userType"] = UserTypeText(); }
void FbLand(Json& row) { row["fbLand"] = UPlayerPrefs::GetBool(FbManager::kIsFbLoginKey) ? 1 : 0; }

void SceneName(Json& row) { row["sceneName"] = SceneText(); }
void LevelNum(Json& row) { row["levelNum"] = LevelNumber(); }
void NormalLevel(Json& row) { row["normalLevel"] = DataManager::Player().CurrentLevel; }
void LevelVersion(Json& row) { row["levelVersion"] = "german"; }
void MasterId(Json& row) { row["masterid"] = CommonMethod::IsPlayEndlessLevel() ? DataManager::Player().PlayLevel : 0; }

void InstallDays(Json& row) { row["installDays"] = WholeDaysSinceInstall(GameManager::Instance().ServerTime()) + 1; }
void OnlineDays(Json& row) { row["onlinedays"] = PlayerBehaiverData::Instance().GetPlayerLoginDays(); }
void ReportTime(Json& row) {
  row["reportTime"] = GameManager::Instance().ServerTime().toString(ConfigData::TIME_TYPE_S);
}

void LeftCoin(Json& row) { row["leftCoin"] = PropCount(ConfigData::GOLD_ID); }
void LeftShuffle(Json& row) { row["leftShuffle"] = PropCount(ConfigData::SHUFFLE_ID); }
void LeftHint1(Json& row) { row["leftHint1"] = PropCount(ConfigData::HINT_ID1); }
void LeftSpyglass(Json& row) { row["leftSpyglass"] = PropCount(ConfigData::HINT_ID1); }
void LeftHint2(Json& row) { row["leftHint2"] = PropCount(ConfigData::HINT_ID2); }
void LeftBeehint(Json& row) { row["leftBeehint"] = DataManager::Player().GetBee(); }
void LeftLimitItem(Json& row) {
  row["leftLimitItem"] = TimeLimitPropManager::Instance().GetRemainSeconds(ConfigData::TIME_LIMIT_HINT_ID1);
}

}  // namespace zg::bq
