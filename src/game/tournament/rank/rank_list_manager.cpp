/*
 * Uploads the player's figures and downloads the rank lists, keeping one cached list for each
 * type, range and region scope. An upload sends the changed values and records them once the
 * server accepts, so the next one can tell what is new. A download first asks the cached list
 * whether its cool-down has passed; the reply handler then fills the cache, and callers read it
 * through GetRankListData. A player without a known region is served the global lists throughout.
 */
#include "game/tournament/rank/rank_list_manager.h"

#include "game/achievements/achiviment_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/host/native_bridge.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/online/net/net_api.h"
#include "game/tournament/tournament_season_manager.h"

namespace zg {
namespace {

constexpr auto kNoRegion = "-1";

// Zero or less becomes an empty text, which GetUploadValues leaves out of the upload.
QString Worth(int value) { return value > 0 ? QString::number(value) : QString(); }

}  // namespace

std::map<int, QString> UploadDataChecker::GetUploadValues() {
  const RankListManager& manager = RankListManager::Instance();
  std::map<int, QString> values;
  // The name and the icon go with every upload, changed or not.
  for (const UploadRankID key : {UploadRankID::UserName, UploadRankID::DefaultHeadIcon})
    values[static_cast<int>(key)] = manager.GetLocalValue(key);
  // The loop walks the numbers of the enum, so a key is considered only if it lies between these
  // two. A number that GetLocalValue has no case for yields an empty text and is skipped.
  for (int number = static_cast<int>(UploadRankID::FacebookID); number <= static_cast<int>(UploadRankID::MasterLevel);
       ++number) {
    const auto key = static_cast<UploadRankID>(number);
    const QString value = manager.GetLocalValue(key);
    // A value goes up only if it is known and differs from the one last accepted: with "40"
    // recorded, 40 is left out and 41 is sent.
    if (!value.isEmpty() && value != kNoRegion && value != GetUploadedValue(key)) values[number] = value;
  }
  return values;
}

QString UploadDataChecker::GetUploadedValue(UploadRankID key) {
  return DataManager::Instance().GetString(kKeyPrefix + UploadRankIDName(key));
}

void UploadDataChecker::SetUploadedValue(const std::map<int, QString>& values) {
  for (const auto& [number, value] : values)
    DataManager::Instance().SetString(kKeyPrefix + UploadRankIDName(static_cast<UploadRankID>(number)), value);
}

RankListManager::RankListManager()
    : UPLOAD_DATA_URL(ConfigData::NewFunctionURL("uploadDataByType")),
      GET_LEVEL_PERSONAL_RANK_URL(ConfigData::NewFunctionURL("getLevelAndMasterLevel")),
      GET_MEDAL_RANK_URL(ConfigData::NewFunctionURL("getMedalPersonalMedal")),
      GET_FRIENDS_DATA_URL(ConfigData::NewFunctionURL("getFriendData")) {}

QString RankListManager::USER_ID() { return DataManager::Instance().GetString(NativeBridge::kUserIdKey, "Editor"); }

int RankListManager::UPLOAD_UNLOCK_LEVEL() {
  return ConstantData::Instance().GetFunctionUnlockLevel(E_FunctionConfig::E_RankList_Unlock_Level);
}

void RankListManager::Init() {
  EventDispatcher::AddEventListener(EventKey::E_RankListUploadData, this, &RankListManager::UploadData);
  EventDispatcher::AddEventListener(EventKey::E_FIREBASE_SYNC_SUCCESS, this, &RankListManager::UploadData);
  // The first upload is tried at once; later ones follow the two events.
  UploadData();
}

QString RankListManager::GetLocalValue(UploadRankID key) const {
  DataManager& data = DataManager::Instance();
  switch (key) {
    case UploadRankID::UserName:
      return GameAuthManager::Instance().GUserProfile().LocalName();
    case UploadRankID::DefaultHeadIcon:
      return QString::number(GameAuthManager::Instance().GUserProfile().CustomHeadIconId());
    case UploadRankID::FacebookID:
      return FbManager::Instance().FbId();
    case UploadRankID::LabourUnionName:
      return {};
    case UploadRankID::MaxLevel:
      return QString::number(CommonMethod::GetLatestLevelNumber());
    case UploadRankID::BadgePointCount:
      return Worth(AchivimentManager::Instance().MedalOwnedPoint());
    case UploadRankID::CUPCount:
      return Worth(UPlayerPrefs::GetInt(TournamentSeasonManager::kTotalCrownCount));
    case UploadRankID::Region: {
      QString country = data.GetString(NativeBridge::kCountryKey, kNoRegion);
      if (!country.isEmpty()) return country;
      // The region that came with the own row of a personal list stands in when the stored country
      // is an empty text.
      return mServerRegion.isEmpty() ? kNoRegion : mServerRegion;
    }
    case UploadRankID::HeadIconURL:
      return GameAuthManager::Instance().GUserProfile().UrlOfShowingHeadIcon();
    case UploadRankID::MasterLevel: {
      const PlayerData& player = DataManager::Player();
      // The "0" is not an empty text, so unlike the counts from Worth it can be uploaded.
      return player.AllCommonLevelFinish ? QString::number(player.EndlessLevelIndex) : "0";
    }
  }
  return {};
}

void RankListManager::UploadData() {
  // Below the unlock level nothing is sent or recorded.
  if (DataManager::Player().CurrentLevel < UPLOAD_UNLOCK_LEVEL()) return;
  CSUploadData request;
  request.typeValue = UploadDataChecker::GetUploadValues();
  // The handler keeps the values as sent, so one that changes while the request runs still differs
  // from its record and goes up next time. After a failure, or a reply without a result code,
  // nothing is recorded and the same values are sent again.
  NetAPI::PostJSON(this, UPLOAD_DATA_URL, DumpJson(request.ToJson()), [sent = request.typeValue](const QString& text) {
    const std::optional<Json> json = ParseJson(text);
    if (json && json->is_object() && json->contains("resultCode") && SCBaseMsg::FromJson(*json).resultCode == 0)
      UploadDataChecker::SetUploadedValue(sent);
  });
}

bool RankListManager::IsGlobal(bool isGlobal) const {
  // Without a region there is nothing to filter by, so a regional request becomes a global one.
  return isGlobal || GetLocalValue(UploadRankID::Region) == kNoRegion;
}

RankListData& RankListManager::GetRankListData(RankType type, RankRange range, bool isGlobal) {
  // The scope is settled before the search, so a player without a region gets the same entry for
  // both scopes and no second copy.
  isGlobal = IsGlobal(isGlobal);
  for (RankListData& list : AllRankListsData)
    if (list.rankType == type && list.rankRange == range && list.isGlobal == isGlobal) return list;
  // The first request for a list creates it empty, with a time of receipt in 1970, so it is due
  // for download.
  return AllRankListsData.emplace_back(RankListData{.rankType = type, .rankRange = range, .isGlobal = isGlobal});
}

Task RankListManager::DownloadRankData(RankType type, RankRange range, bool isGlobal) {
  // Settled before the request, so the reply is filed under the scope that was asked for even if a
  // region becomes known meanwhile.
  isGlobal = IsGlobal(isGlobal);
  if (!GetRankListData(type, range, isGlobal).NeedDownloadData()) co_return;
  if (range == RankRange::Personal) {
    co_await DownloadPersonalRankData(type, isGlobal);
  } else {
    // Type and scope are not passed on, since one reply about friends fills the lists of both
    // types.
    co_await DownloadFriendsData();
  }
}

Task RankListManager::DownloadPersonalRankData(RankType type, bool isGlobal) {
  CSGetPersonalRankList request;
  request.region = isGlobal ? kNoRegion : GetLocalValue(UploadRankID::Region);
  // Any type other than Level is asked from the medal address.
  const QString url = type == RankType::Level ? GET_LEVEL_PERSONAL_RANK_URL : GET_MEDAL_RANK_URL;
  co_await NetAPI::PostJSONTask(
      url, DumpJson(request.ToJson()),
      [this, type, isGlobal](const QString& text) { OnGetPersonalRankList(type, isGlobal, text); }, {},
      kDownloadTimeoutSeconds);
}

Task RankListManager::DownloadFriendsData() {
  std::vector<QString> ids;
  // A stored text that is missing or is no array simply gives no friends; entries that cannot be
  // read as text are skipped one by one.
  if (const std::optional<Json> stored = ParseJson(UPlayerPrefs::GetString(FbManager::kFriendsKey));
      stored && stored->is_array()) {
    for (const Json& id : *stored)
      if (const std::optional<QString> text = AsText(id)) ids.push_back(*text);
  }
  if (const QString own = DataManager::Instance().GetString(FbManager::kFbIdKey); !own.isEmpty()) ids.push_back(own);
  // With no ids there is nothing to ask, and the cached lists stay as they are.
  if (ids.empty()) co_return;
  // The own id comes last, so a long list of friends leaves it out.
  if (ids.size() > kMaxFriendIds) ids.resize(kMaxFriendIds);
  CSGetFriendsData request;
  request.fbId = std::move(ids);
  co_await NetAPI::PostJSONTask(
      GET_FRIENDS_DATA_URL, DumpJson(request.ToJson()), [this](const QString& text) { OnGetFriendsData(text); }, {},
      kDownloadTimeoutSeconds);
}

void RankListManager::OnGetPersonalRankList(RankType type, bool isGlobal, const QString& text) {
  const std::optional<SCGetPersonalRankList> reply = SCGetPersonalRankList::Parse(text);
  // A failed reply leaves the old rows and their time of receipt in place, so the next request for
  // the list tries again.
  if (!reply || reply->resultCode != 0) {
    Log::Error("OnGetPersonalRankList Type: " + RankTypeName(type) + " IsGlobal: " + (isGlobal ? "True" : "False") +
               (reply ? " resultCode == " + QString::number(reply->resultCode) : QString(" tRankListData == null")));
    return;
  }
  RankListData& list = GetRankListData(type, RankRange::Personal, isGlobal);
  list.SetData(*reply);
  // Remembered for GetLocalValue. If the own row was not among those sent, SetData made it from
  // the local region, and that is what returns here.
  if (list.dataSelf) mServerRegion = list.dataSelf->region;
}

void RankListManager::OnGetFriendsData(const QString& text) {
  const std::optional<SCGetFriendsData> reply = SCGetFriendsData::Parse(text);
  if (!reply) return Log::Error("OnGetFriendsData: tFriendData == null");
  if (reply->resultCode != 0)
    return Log::Error("OnGetFriendsData: resultCode == " + QString::number(reply->resultCode));
  for (const RankType type : {RankType::Level, RankType::BadgePointCount}) {
    // Each list sorts the same reply by its own type and is stamped with the time, so opening
    // another friends list within the cool-down needs no download.
    GetRankListData(type, RankRange::Friend, true).SetData(*reply);
    // Without a region GetRankListData would return the global list again, so the regional one is
    // filled only when a region is known.
    if (GetLocalValue(UploadRankID::Region) != kNoRegion)
      GetRankListData(type, RankRange::Friend, false).SetData(*reply);
  }
}

}  // namespace zg
