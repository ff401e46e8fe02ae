/*
 * Supplies the values and columns that report rows share. Each column function reads its value
 * from a manager, a preference or `DeviceFacts` at the moment it is called and writes it under a
 * fixed key. Nothing is cached here, so a row shows the state at the time it is built, and
 * whatever it should reflect must be changed before.
 */
#include "game/analytics/rows/shared_columns.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/install_days.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/game_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/time_limit_prop_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/online/facebook/fb_manager.h"

namespace zg::bq {

// The name of the tag that the segmentation gives now, so it changes as soon as the player's
// segment does.
QString UserTypeText() { return PlayerTagName(UserTypeManager::Instance().GetUserTag()); }

int PropCount(int propId) { return DataManager::Player().GetPropCount(propId); }

// The null check is made here because `Columns` itself writes a text as it is.
Json Text(const QString& text) { return text.isNull() ? Json() : Json(text); }

// Copies the stored JSON value, so the column is null as long as the fact has not been read.
void UserId(Json& row) { row["userid"] = DeviceFacts::Instance().userid; }
void UserIdGroup(Json& row) { row["userIDGroup"] = DeviceFacts::Instance().userIDGroup; }
void Version(Json& row) { row["version"] = BQAnalyReport::Version(); }
void UserType(Json& row) { row["userType"] = UserTypeText(); }
// Written as the number 1 or 0, not as a JSON boolean.
void FbLand(Json& row) { row["fbLand"] = UPlayerPrefs::GetBool(FbManager::kIsFbLoginKey) ? 1 : 0; }

void SceneName(Json& row) { row["sceneName"] = BQAnalyReport::SceneName(); }
void LevelNum(Json& row) { row["levelNum"] = BQAnalyReport::LevelNumber(); }
void NormalLevel(Json& row) { row["normalLevel"] = DataManager::Player().CurrentLevel; }
void LevelVersion(Json& row) { row["levelVersion"] = "german"; }
void MasterId(Json& row) { row["masterid"] = BQAnalyReport::MasterLevelID(); }

// The day of installation counts as day 1: with 0 whole days passed the column is 1, with 6 it is
// 7. It goes by the server's time, as `ReportTime` does.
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
