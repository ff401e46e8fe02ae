#pragma once

#include <QString>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "game/data/player/cloud_keys.h"
#include "game/data/row_json.h"

namespace zg {

/// How a queued write changes the cloud tree.
enum class UploadDataType {
  RawJson = 0,     ///< Replaces one node.
  Dictionary = 1,  ///< Updates several children of one node.
  OneString = 2,   ///< Updates one node with one value.
};

/// One pending write of the cloud copy.
struct UploadData {
  int version = 0;  ///< The local data version when it was queued.
  Json data;
  QString key;  ///< Relative to the account's tree.
  UploadDataType type = UploadDataType::RawJson;
};

/// Module names to versions, in the order in which they were entered.
using ModuleVersions = std::vector<std::pair<QString, QString>>;

/// The small record at the top of an account's tree: whose it is and how new.
struct PreCheckSyncData {
  static constexpr auto KEY_GLOBAL_VERSION = "GlobalVersion";
  static constexpr auto KEY_MODULE_VERSION = "ModuleVersion";
  static constexpr auto KEY_DEVICE = "Device";
  static constexpr auto KEY_APP_VER = "AppVer";

  ZG_TABLE(PreCheckSyncData);
  ZG_COLUMN(int, GlobalVersion);
  ZG_COLUMN(QString, ModuleVersion);
  ZG_COLUMN(QString, Device);
  ZG_COLUMN(QString, AppVer);

  [[nodiscard]] Json ToJson() const;
  /// Members that are missing or of another type keep their defaults.
  static PreCheckSyncData FromJson(const Json& json);
};

/// "Name:1;Other:2".
QString FormatModuleVer(const ModuleVersions& versions);
/// Entries without a name and a version after ":" are skipped; a name given twice keeps its last version.
ModuleVersions ParseModuleVer(const QString& text);
/// Sets or replaces one entry.
void SetModuleVer(ModuleVersions& versions, const QString& module, const QString& version);
[[nodiscard]] bool HasModuleVer(const ModuleVersions& versions, const QString& module);

/// The player's segment in the cloud.
struct UserTypeData {
  ZG_TABLE(UserTypeData);
  ZG_COLUMN(int, userType);
  ZG_COLUMN(int, campaignStateLevel);
  ZG_COLUMN(int, campaignStateInstallDay);
  ZG_COLUMN(int, highiapStateLevel);
  ZG_COLUMN(int, highiapStateInstallDay);

  [[nodiscard]] Json ToJson() const;
  static UserTypeData FromJson(const Json& json);
};

/// The daily login gift in the cloud.
struct DailyRewardSyncData {
  static constexpr auto KEY_LAST_SIGN_TIME = "LastSignTime";
  static constexpr auto KEY_TOTAL_SIGN_COUNT = "TotalSignCount";
  static constexpr auto KEY_IS_GET_DAILY_REWARD = "IsGetDailyReward";

  ZG_TABLE(DailyRewardSyncData);
  ZG_COLUMN(QString, LastSignTime);
  ZG_COLUMN(int, TotalSignCount);
  ZG_COLUMN(int, IsGetDailyReward);

  [[nodiscard]] Json ToJson() const;
  static DailyRewardSyncData FromJson(const Json& json);
};

/// The module "UserData": the player's record, wallet, themes and what the other features keep in single values.
struct UserBase {
  static constexpr int VerCode = 2;

  static constexpr auto KEY_LEVEL = "Level";
  static constexpr auto KEY_DAILY = "Daily";
  static constexpr auto KEY_COIN = CloudKeys::kCoin;
  static constexpr auto KEY_FRAME_COIN = CloudKeys::kFrameCoin;
  static constexpr auto KEY_THEME = "Theme";
  static constexpr auto KEY_DATE = "Date";
  static constexpr auto KEY_SHUFFLE = CloudKeys::kShuffle;
  static constexpr auto KEY_HINT = CloudKeys::kHint;
  static constexpr auto KEY_SPYGLASS = CloudKeys::kSpyglass;
  static constexpr auto KEY_BEE = CloudKeys::kBee;
  static constexpr auto KEY_BUY_IAP = "BuyIap";
  static constexpr auto KEY_USER_TYPE = "UserType";
  static constexpr auto KEY_INSTALL_DAY = "InstallDay";
  static constexpr auto KEY_DAILY_REWARD = "DailyReward";
  static constexpr auto KEY_ICE_BREAK_FLAG = "IceBreakFlag";
  static constexpr auto KEY_CROWN_CUP = "CrownCup";
  static constexpr auto KEY_TOUR_HIGHESTSCORE = "TourHighestScore";
  static constexpr auto KEY_HEADFRAME = "HeadFrameJson";
  static constexpr auto KEY_ENDLESS_LEVEL_INDEX = CloudKeys::kEndlessLevelIndex;
  static constexpr auto KEY_HEADICON = "HeadIconJson";
  static constexpr auto KEY_MAINLEVEL_ON_LAST_TRIGER_ENDLESS = "MainLevelOnLastTrigerEndless";

  /// The keys that a single-key write may carry.
  static bool IsSyncKey(const QString& key);
  /// Those that a cloud copy must have, or it counts as lost.
  static const std::vector<const char*>& RequiredKeys();

  // The columns are the record's members in the cloud, under the keys above; what is empty goes as null.
  ZG_TABLE(UserBase);
  ZG_COLUMN(int, Level);
  ZG_COLUMN(int, Daily);
  ZG_COLUMN(int, Coin);
  ZG_JSON_COLUMN(std::vector<int>, Theme);
  ZG_COLUMN(QString, Date);
  ZG_COLUMN(int, EndlessLevelIndex);
  ZG_COLUMN(int, Shuffle);
  ZG_COLUMN(int, Hint);
  ZG_COLUMN(int, Spyglass);
  ZG_COLUMN(QString, InstallDay);
  ZG_COLUMN(int, CrownCup);
  ZG_JSON_COLUMN(std::optional<Json>, BuyIap);  ///< Purchase guid to purchase record.
  ZG_COLUMN(QString, IceBreakFlag);
  ZG_JSON_COLUMN(std::optional<UserTypeData>, UserType);
  ZG_JSON_COLUMN(std::optional<DailyRewardSyncData>, DailyReward);
  ZG_COLUMN(int, TourHighestScore);
  ZG_JSON_COLUMN(std::optional<QString>, HeadFrameJson);
  ZG_JSON_COLUMN(std::optional<QString>, HeadIconJson);
  ZG_COLUMN(int, MainLevelOnLastTrigerEndless);

  [[nodiscard]] Json ToJson() const;
  /// Read strictly, as the cloud's other records; a missing or null level and coin count read as a new player's.
  static UserBase FromJson(const Json& json);
};

/// One mission's progress in the cloud. Its columns are its cloud record's members; a season's crowns go to the cloud
/// as their own row, `TournamentSeasonData`.
struct AchivimentProgressSyncData {
  ZG_TABLE(AchivimentProgressSyncData);
  ZG_COLUMN(int, MissionId);
  ZG_COLUMN(QString, FinishedFlag);
  ZG_COLUMN(int, LoginDays);
  ZG_COLUMN(QString, CompleteTime);
  ZG_COLUMN(QString, ConditionStr);  ///< The condition counts, without the login days.
  ZG_COLUMN(int, stage);
  ZG_COLUMN(int, CompleteNum);
  ZG_COLUMN(int, RewardedNum);
};

/// The treasure chest in the cloud, one member a column.
struct PersonalTreasureChestSyncData {
  ZG_TABLE(PersonalTreasureChestSyncData);
  ZG_COLUMN(int, CurrentId);
  ZG_COLUMN(int, CurrentProgress);  ///< The stage, from 1.
  ZG_COLUMN(int, CurrentProgressLength);
};

}  // namespace zg
