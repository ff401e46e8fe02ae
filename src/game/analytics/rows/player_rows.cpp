// The rows about the player, the device and the account.

#include "engine/base/text.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/af_conversion_entity.h"
#include "game/analytics/appsflyer_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/install_days.h"
#include "game/analytics/player_tag.h"
#include "game/analytics/rows/row.h"
#include "game/analytics/rows/shared_columns.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/records/medal_owned.h"
#include "game/data/u_player_prefs.h"
#include "game/events/daily/daily_manager.h"
#include "game/home/themes/theme_manager.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "platform/attribution/attribution.h"
#include "platform/service.h"
#include "platform/settings.h"

namespace zg {

using namespace bq;

namespace {

// Callers put the result straight into a column and not through `Text`, so no null text is turned
// into a JSON null on the way.
QString Stored(const char* key) { return DataManager::Instance().GetString(key); }

// It has the signature of `Columns::Shared`, so a row can name it without braces. It then runs
// while the row is being built, inside `Quietly`, whereas the value in a `{"key", value}` pair is
// computed before `bq::Put` is entered.
void AppsflyerId(Json& row) { row["appsflyer_id"] = Service<Attribution>::Get().DeviceId(); }

void EndlessProgress(Json& row) {
  row["masterLevel"] = BQAnalyReport::MasterLevelIndex();
  row["masterStatus"] = BQAnalyReport::MasterStatus();
}

/// Each id is followed by a blank, the last one too.
template <class Items, class GetId = std::identity>
QString IdList(const Items& items, GetId id = {}) {
  // Ids 3 and 7 give "3 7 ", and an empty list gives a null text. `std::invoke` lets `id` be a
  // member pointer as well, as with `&MedalOwned::Id`.
  QString text;
  for (const auto& item : items) text += ToText(std::invoke(id, item)) + ' ';
  return text;
}

// The list is taken by value because `erase_if` works in place; the caller's own list keeps its
// other themes. If only 9 is a daily theme, {4, 9, 12} becomes {9}.
std::vector<int> DailyThemesAmong(std::vector<int> themes) {
  std::erase_if(themes, [](int id) { return !ThemeManager::Instance().IsDailyThemeID(id); });
  return themes;
}

}  // namespace

// clang-format off
void BQAnalyReport::PutUserActiveNew() {
  // The `bq::` is needed: inside a member function a plain `Put` would find `BQAnalyReport::Put`,
  // which takes a finished row.
  bq::Put("UserActiveNEW",
      {Identity, FbLand, UserType, NormalLevel, Wallet,
       {"madid", DeviceFacts::Instance().madid}, {"system", Stored(NativeBridge::kOsKey)},
       {"firebaseUserid", FirebaseSyncManager::Instance().FirebaseUserId()}, {"IDFA", BQAnalyReport::IDFA()}, {"IDFV", ""},
       {"gameId", GameAuthManager::GameUserId()}, {"user_pseudo_id", "None"}, AppsflyerId, EndlessProgress});
}

// The `UserType` column asks for the tag when the row is built, so call this after the new tag is
// in force, as `UserPayState::Trigger` does.
void BQAnalyReport::PutUserTagChange(int passLevel) {
  bq::Put("UserTagChange", {Identity, UserType, {"passLevel", passLevel}});
}

void BQAnalyReport::PutBaseData() {
  const auto install = AFConversionEntity::Parse(UPlayerPrefs::GetString(AppsflyerManager::kFirstReplyKey));
  // Without a stored first reply that parses there is no attribution to report, and no row is sent
  // at all.
  if (!install) return;
  const DeviceFacts& device = DeviceFacts::Instance();
  // `ChannelType` is 1 for a status such as "Non-organic" and 0 for "Organic"; the match is
  // case-sensitive. `CampaignId` falls back to the campaign's name when the reply has no id. The
  // device columns are null if `DeviceFacts` has not been filled yet.
  bq::Put("BaseData",
      {UserId, UserIdGroup, {"appid", Settings::Current().applicationId}, {"region", device.country},
       {"firstVersion", BQAnalyReport::Version()}, {"phoneModel", device.model}, {"systemLanguage", device.language},
       {"installTime", InstallTimeText()}, {"UUID", device.userid},
       {"InstallationChannel", install->media_source}, {"ChannelType", install->af_status.contains("Non") ? 1 : 0},
       {"CampaignId", install->campaign_id.isEmpty() ? install->campaign : install->campaign_id},
       {"Channel", install->af_channel}, {"af_c_id", install->af_c_id}, {"af_ad_id", install->af_ad_id},
       {"ad_id", install->ad_id}});
}

void BQAnalyReport::PutInitialValue() {
  // `Version` needs its `bq::` here, since the member function `BQAnalyReport::Version` would hide
  // the column of that name.
  bq::Put("InitialValue", {UserId, UserIdGroup, UserType, WalletHintFirst, bq::Version});
}

void BQAnalyReport::PutFbBaseData() {
  // Everything about the account comes from stored texts, so the row tells what was last saved and
  // asks nothing of Facebook. The literal keys have to match those under which the values are
  // saved.
  bq::Put("FbBaseData",
      {UserId, UserIdGroup, {"id", Stored(FbManager::kFbIdKey)}, {"name", Stored(FbManager::kFbNameKey)}, {"gender", Stored("FbGender")},
       {"age_range", Stored("FbAgeRange")}, {"birthday", Stored("FbBirthday")}, {"email", Stored("FbEmail")},
       {"install_type", Stored("FbInstallType")}, {"link", Stored("FbLink")}});
}

void BQAnalyReport::PutOverwriteUseData(bool useLocal, const BQCloudCopyData& cloud) {
  // The `fb` columns come from `cloud`, the `de` columns from the game's managers at the moment of
  // the call. Call it before either copy replaces the other, or both halves show the same
  // progress. The cloud's themes are filtered because `deTheme` lists daily themes only. An absent
  // cloud user type is written as a null text, and `overwriteType` is 2 when the local copy is
  // kept and 1 when the cloud's is.
  bq::Put("OverwriteData",
      {UserId, {"firebaseid", FirebaseSyncManager::Instance().FirebaseUserId()},
       {"fbVersion", cloud.appVersion}, {"fbUserType", cloud.userType ? PlayerTagName(*cloud.userType) : QString()},
       {"fbNormalLevel", cloud.level}, {"fbCoin", cloud.coin}, {"fbShuffle", cloud.shuffle},
       {"fbHint1", cloud.hint1}, {"fbHint2", cloud.hint2}, {"fbDailyLevel", IdList(cloud.completedDailyLevels)},
       {"fbTheme", IdList(DailyThemesAmong(cloud.themes))}, {"fbBadgeId", IdList(cloud.medals)},
       {"deVersion", BQAnalyReport::Version()}, {"deUserType", UserTypeText()},
       {"deNormalLevel", DataManager::Player().CurrentLevel},
       {"deCoin", PropCount(ConfigData::GOLD_ID)}, {"deShuffle", PropCount(ConfigData::SHUFFLE_ID)},
       {"deHint1", PropCount(ConfigData::HINT_ID1)}, {"deHint2", PropCount(ConfigData::HINT_ID2)},
       {"deDailyLevel", DailyManager::Instance().GetCompleteLevelIDs()},
       {"deTheme", IdList(ThemeManager::Instance().GetOwnedDailyThemeIDs())},
       {"deBadgeId", IdList(AchivimentManager::Instance().GetOwnMedals(), &MedalOwned::Id)},
       {"overwriteType", useLocal ? 2 : 1}});
}

void BQAnalyReport::PutAppleAccountDelete(const QString& gameId, const QString& appleId, const QString& server,
                                          const QString& client) {
  // `Text` keeps a null argument apart from an empty one: the first is written as null, the second
  // as "".
  bq::Put("AppleAccountDelete",
      {UserId, {"gameId", Text(gameId)}, bq::Version, {"APPLEID", Text(appleId)}, {"server", Text(server)}, {"client", Text(client)}});
}
// clang-format on

}  // namespace zg
