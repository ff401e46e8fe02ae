/*
 * Turns the player's data on the device into cloud records and, when the cloud's copy is chosen,
 * turns downloaded records back into device data. Writes go through FirebaseSyncManager, either as
 * a whole module or as one value at a path inside it. A download must come before a restore,
 * because the restore reads what the retrieval stored in the helper. The names and key formats
 * used for building a record are the ones the restore reads, so both directions have to change
 * together.
 */
#include <QDateTime>

#include "engine/base/clock.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/segments/campaign_state.h"
#include "game/analytics/user_type_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player_database.h"
#include "game/data/records/medal_owned.h"
#include "game/data/records/player_pay_data.h"
#include "game/data/records/tournament_season_data.h"
#include "game/data/row_json.h"
#include "game/data/u_player_prefs.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/events/daily/daily_manager.h"
#include "game/events/daily/daily_records.h"
#include "game/events/gifts/ui_daily_reward.h"
#include "game/home/themes/theme_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/cloud/achiviment_sync_helper.h"
#include "game/online/cloud/daily_sync_helper.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/personal_treasure_chest_sync_helper.h"
#include "game/online/cloud/sync_helper_base.h"
#include "game/online/cloud/tour_season_sync_helper.h"
#include "game/online/cloud/user_base_sync_helper.h"
#include "game/shop/ice_break_manager.h"
#include "game/tournament/run/champship.h"
#include "game/tournament/tournament_season_manager.h"

namespace zg {
namespace {

QString Now() { return DeviceClock::Now().toString("yyyy-MM-dd HH:mm:ss"); }

}  // namespace

// Throws std::invalid_argument for an empty name, since the name is the key under which the
// module's records are queued. The check reads the member because the parameter has already been
// moved from.
SyncHelperBase::SyncHelperBase(QString module, int version) : moudle_(std::move(module)), ver_(version) {
  if (moudle_.isEmpty()) throw std::invalid_argument("SyncHelper name can not be nullOrEmpty!");
}

// A missing node is stored as an empty object, so after a download `remoteJson_` holds a value
// even when the tree lacks the module. The device's record is then queued to fill the gap.
void SyncHelperBase::OnRetrievalRemoteData(const std::optional<Json>& node) {
  remoteJson_ = node.value_or(Json::object());
  if (!node) InsertLocalToDB();
}

// The record is built at the moment of the call through the derived class's GetLocalSyncData, so
// it holds the feature's state as of queueing.
void SyncHelperBase::InsertLocalToDB() const {
  FirebaseSyncManager::Instance().InsertTableToDB(moudle_, GetLocalSyncData());
}

// Collects the user record from several stores: the player object, the managers, the database's
// key-value texts and UPlayerPrefs. It only reads, so a value that a feature has changed but not
// yet stored there is not in the result.
UserBase UserBaseSyncHelper::GetLocalData() {
  DataManager& data = DataManager::Instance();
  const PlayerData& player = DataManager::Player();
  UserBase user;
  user.Level = player.CurrentLevel;
  user.Daily = DailyManager::Instance().CompletedLevelCount();
  user.Coin = player.GetPropCount(ConfigData::GOLD_ID);
  user.Theme = ThemeManager::Instance().HasTheme();
  // The time of this call on the device's clock, not the time at which the data last changed.
  user.Date = Now();
  user.EndlessLevelIndex = player.EndlessLevelIndex;
  user.Shuffle = player.GetPropCount(ConfigData::SHUFFLE_ID);
  user.Hint = player.GetPropCount(ConfigData::HINT_ID1);
  user.Spyglass = player.GetPropCount(ConfigData::HINT_ID2);
  user.InstallDay = data.GetString(PlayerDatabase::kInstallTimeKey);
  user.CrownCup = UPlayerPrefs::GetInt(TournamentSeasonManager::kTotalCrownCount);
  // Purchases are keyed by their Guid, so two records with the same Guid end up as one entry, the
  // later one.
  Json buys = Json::object();
  for (const PlayerPayData& record : PlayerBehaiverData::Instance().UserPayDatas())
    buys[record.Guid.toStdString()] = RowToJson(record);
  user.BuyIap = buys;
  user.IceBreakFlag = data.GetString(IceBreakManager::kShownKey);
  user.UserType = GetUserTypeSyncData();
  user.DailyReward = GetDailyRewardSyncData();
  user.TourHighestScore = UPlayerPrefs::GetInt(Champship::kHighestScore);
  user.HeadFrameJson = UPlayerPrefs::GetString(HeadFrameManager::kCloudFormKey);
  user.HeadIconJson = UPlayerPrefs::GetString(HeadIconManager::kStatesKey);
  user.MainLevelOnLastTrigerEndless = UPlayerPrefs::GetInt(AchivimentManager::kMainLevelOnTheLastEndlessMode);
  return user;
}

UserTypeData UserBaseSyncHelper::GetUserTypeSyncData() {
  return {.userType = static_cast<int>(UserTypeManager::Instance().GetUserTag()),
          .campaignStateLevel = UPlayerPrefs::GetInt(CampaignState::kLevelKey),
          .campaignStateInstallDay = UPlayerPrefs::GetInt(CampaignState::kInstallDayKey),
          .highiapStateLevel = UPlayerPrefs::GetInt(HighiapState::kLevelKey),
          .highiapStateInstallDay = UPlayerPrefs::GetInt(HighiapState::kInstallDayKey)};
}

// The sign count falls back to 1 when nothing is stored, the same default that DailyRewardSyncData
// carries.
DailyRewardSyncData UserBaseSyncHelper::GetDailyRewardSyncData() {
  return {.LastSignTime = UPlayerPrefs::GetString(UIDailyReward::kLastSignTime),
          .TotalSignCount = UPlayerPrefs::GetInt(UIDailyReward::kTotalRegister, 1),
          .IsGetDailyReward = UPlayerPrefs::GetInt(UIDailyReward::kGiftIsGet)};
}

// Unlike the base version, a missing node stays none and nothing is queued here. `remoteData_`
// falls back to a default UserBase, and the none in `remoteJson_` is what keeps
// OnComfirmUseRemoteData from writing those defaults over the player's data.
void UserBaseSyncHelper::OnRetrievalRemoteData(const std::optional<Json>& node) {
  remoteJson_ = node;
  remoteData_ = node ? UserBase::FromJson(*node) : UserBase();
}

// Overwrites the device's progress with the downloaded user record. The order matters: themes come
// before the level, and the level before RevertShowProgress, which reads the new CurrentLevel.
// Does nothing when no user record was downloaded.
void UserBaseSyncHelper::OnComfirmUseRemoteData() {
  if (!remoteJson_) return;
  const UserBase& remote = remoteData_;
  PlayerData& player = DataManager::Player();
  DataManager& data = DataManager::Instance();

  // The registry takes the cloud's themes first: the level below re-checks unlocks, and whatever that stores and
  // queues must be the cloud's list, never the device's.
  UPlayerPrefs::SetObject(ThemeManager::PlayerHasTheme, Json(remote.Theme));
  ThemeManager::Instance().ResetTheme();
  // Levels may arrive counted from the start of the normal game or as full ids. A value below
  // NORAML_GAME_START_ID is shifted up by it: were that id 1000, level 12 would become 1012, while
  // 1012 would pass unchanged.
  player.SkipLevel(
      remote.Level < ConfigData::NORAML_GAME_START_ID ? remote.Level + ConfigData::NORAML_GAME_START_ID : remote.Level,
      /*skipByRemoteData=*/true,
      /*skipByCompensate=*/false);
  // Called with sync off, as the value has just come from the cloud.
  player.SetEndlessLevelIndex(remote.EndlessLevelIndex, /*sync=*/false);
  player.SyncPropFromFirebase(ConfigData::GOLD_ID, remote.Coin);
  player.SyncPropFromFirebase(ConfigData::HINT_ID1, remote.Hint);
  player.SyncPropFromFirebase(ConfigData::SHUFFLE_ID, remote.Shuffle);
  player.SyncPropFromFirebase(ConfigData::HINT_ID2, remote.Spyglass);
  // Stores the manager's list instead of `remote.Theme`, so that themes unlocked by the level skip
  // above are kept as well.
  UPlayerPrefs::SetObject(ThemeManager::PlayerHasTheme, Json(ThemeManager::Instance().HasTheme()));
  data.SetString(PlayerDatabase::kInstallTimeKey, remote.InstallDay);
  UPlayerPrefs::SetInt(TournamentSeasonManager::kTotalCrownCount, remote.CrownCup);
  UPlayerPrefs::SetInt(Champship::kHighestScore, remote.TourHighestScore);
  UPlayerPrefs::SetString(HeadFrameManager::kCloudFormKey, remote.HeadFrameJson.value_or(QString()));
  UPlayerPrefs::SetString(HeadIconManager::kStatesKey, remote.HeadIconJson.value_or(QString()));
  UPlayerPrefs::SetInt(AchivimentManager::kMainLevelOnTheLastEndlessMode, remote.MainLevelOnLastTrigerEndless);
  // An empty flag leaves the device's own flag as it is.
  if (!remote.IceBreakFlag.isEmpty()) {
    IceBreakManager::Instance().SyncFirebaseIcebreakFlag(remote.IceBreakFlag);
  }
  std::vector<PlayerPayData> buys;
  // The named copy is needed: items() only refers to its object, and a temporary from value_or
  // would be gone before the loop runs. A record without purchases gives an empty list.
  const Json remoteBuys = remote.BuyIap.value_or(Json::object());
  for (const auto& [guid, record] : remoteBuys.items()) buys.push_back(RowFromJson<PlayerPayData>(record));
  PlayerBehaiverData::Instance().SyncFirebaseData(buys);
  if (remote.UserType) {
    // The level and install-day values are written after the type change, so the cloud's values
    // are what remains under these four keys.
    UserTypeManager::Instance().ChangeType(static_cast<PlayerTag>(remote.UserType->userType), /*isSyncFirebase=*/true);
    UPlayerPrefs::SetInt(HighiapState::kLevelKey, remote.UserType->highiapStateLevel);
    UPlayerPrefs::SetInt(HighiapState::kInstallDayKey, remote.UserType->highiapStateInstallDay);
    UPlayerPrefs::SetInt(CampaignState::kLevelKey, remote.UserType->campaignStateLevel);
    UPlayerPrefs::SetInt(CampaignState::kInstallDayKey, remote.UserType->campaignStateInstallDay);
  } else {
    Log::Error("FirebaseSyncManager user UserType is null");
  }
  // The three gift values belong together and are replaced as a group. Without a last sign time
  // the device keeps all of its own, so the count and the flag never end up beside a foreign date.
  if (remote.DailyReward && !remote.DailyReward->LastSignTime.isEmpty()) {
    UPlayerPrefs::SetString(UIDailyReward::kLastSignTime, remote.DailyReward->LastSignTime);
    UPlayerPrefs::SetInt(UIDailyReward::kTotalRegister, remote.DailyReward->TotalSignCount);
    UPlayerPrefs::SetInt(UIDailyReward::kGiftIsGet, remote.DailyReward->IsGetDailyReward);
  }
  RevertShowProgress();
  ThemeManager::Instance().ResetTheme();
}

// Sets guide flags again for a player whose restored level is still inside the guide range. From
// E_Guide_Finish_Level on, nothing is touched.
void UserBaseSyncHelper::RevertShowProgress() {
  const ConstantData& constants = ConstantData::Instance();
  const int level = DataManager::Player().CurrentLevel;
  if (level >= constants.GetConstantDataInt(ConstantID::E_Guide_Finish_Level)) return;
  DataManager& data = DataManager::Instance();
  data.SetBool(GuideManager::kLevelsActive, true);
  const std::pair<const char*, E_FunctionConfig> guides[] = {
      {GuideManager::kSwipeWord, E_FunctionConfig::E_Swipe_Level},
      {GuideManager::kShuffle, E_FunctionConfig::E_Shuffle_Level},
      {GuideManager::kHint, E_FunctionConfig::E_Hint_Level},
      {GuideManager::kSpyglass, E_FunctionConfig::E_Spyglass_Level}};
  // Only features not yet unlocked at this level get their flag set. With an unlock level of 8,
  // level 5 sets it and level 8 leaves it alone; a flag is never cleared here.
  for (const auto& [key, feature] : guides)
    if (level < constants.GetFunctionUnlockLevel(feature)) data.SetBool(key, true);
}

void AchivimentSyncHelper::UpdateAchivimentProgressData(int id, const AchivimentProgressSyncData& progress) {
  FirebaseSyncManager::Instance().InsertObjet(kModule, "Progresses/ID_" + QString::number(id), RowToJson(progress));
}

// The path must match the key built in GetLocalSyncData. Medal 7 is "MedalOwned/ID_7" in both, so
// a single update lands on the same entry as a full upload.
void AchivimentSyncHelper::UpdateMedalOwnedData(const MedalOwned& medal) {
  FirebaseSyncManager::Instance().InsertObjet(kModule, "MedalOwned/ID_" + QString::number(medal.Id), RowToJson(medal));
}

void TourSeasonSyncHelper::UpdateTournameSeasonProgressData(const TournamentSeasonData& season) {
  FirebaseSyncManager::Instance().InsertObjet(kModule, "Seasons/ID_" + QString::number(season.SeasonId),
                                              RowToJson(season));
}

void PersonalTreasureChestSyncHelper::UpdatePersonalTreasureChestData(const PersonalTreasureChestSyncData& chest) {
  FirebaseSyncManager::Instance().InsertTableToDB(kModule, RowToJson(chest));
}

// The slashes in the date have to go, because in a path they would split it into nested nodes:
// "2024/05/06" becomes "Dates/2024_05_06". InsertDB makes its keys the same way.
void DailySyncHelper::UpdateDailyDayData(const QString& date, const QString& text) {
  UpdateDailyData("Dates/" + QString(date).replace('/', '_'), Json(text.toStdString()));
}

// Progress with nothing completed is left out, so an absent entry stands for an achievement not
// yet completed once.
Json AchivimentSyncHelper::GetLocalSyncData() const {
  Json medals = Json::object();
  for (const MedalOwned& medal : AchivimentManager::Instance().GetOwnMedals()) {
    medals["ID_" + std::to_string(medal.Id)] = RowToJson(medal);
  }
  Json progresses = Json::object();
  for (const auto& [id, record] : AchivimentManager::Instance().GetHistoryProgresses()) {
    if (record.CompleteNum() > 0) progresses["ID_" + std::to_string(id)] = RowToJson(record.ToSyncData());
  }
  return Json{{"Progresses", progresses}, {"MedalOwned", medals}};
}

// The "ID_" keys are ignored on the way back; the records are rebuilt from the values alone, and
// both lists are handed over in one call.
void AchivimentSyncHelper::OnComfirmUseRemoteData() {
  if (!remoteJson_) return;
  std::vector<AchivimentProgressSyncData> progresses;
  for (const auto& [key, json] : JsonMember(*remoteJson_, "Progresses").items())
    progresses.push_back(RowFromJson<AchivimentProgressSyncData>(json));
  std::vector<MedalOwned> medals;
  for (const auto& [key, json] : JsonMember(*remoteJson_, "MedalOwned").items())
    medals.push_back(RowFromJson<MedalOwned>(json));
  AchivimentManager::Instance().LoadAchivimentSyncData(progresses, medals);
}

// Returns the first positive LoginDays in key order, without comparing entries; 0 when there is
// none or nothing was downloaded.
int AchivimentSyncHelper::GetRemoteLoginDays() const {
  if (!remoteJson_) return 0;
  for (const auto& [key, progress] : JsonMember(*remoteJson_, "Progresses").items()) {
    if (const int days = JsonInt(progress, "LoginDays"); days > 0) return days;
  }
  return 0;
}

int AchivimentSyncHelper::GetRemoteMedalCount() const {
  if (!remoteJson_) return 0;
  const Json& medals = JsonMember(*remoteJson_, "MedalOwned");
  // The type check comes first because size() gives 1 for a plain number or text, which would
  // count as a medal.
  return medals.is_object() ? static_cast<int>(medals.size()) : 0;
}

std::vector<int> AchivimentSyncHelper::GetRemoteMedalIds() const {
  std::vector<int> ids;
  if (!remoteJson_) return ids;
  for (const auto& [key, medal] : JsonMember(*remoteJson_, "MedalOwned").items()) ids.push_back(JsonInt(medal, "Id"));
  return ids;
}

// Seasons are keyed by their id in the form UpdateTournameSeasonProgressData uses, so later single
// updates replace these entries.
Json TourSeasonSyncHelper::GetLocalSyncData() const {
  Json seasons = Json::object();
  for (const TournamentSeasonData& record : TournamentSeasonManager::Instance().SeasonHistory()) {
    seasons["ID_" + std::to_string(record.SeasonId)] = RowToJson(record);
  }
  return Json{{"Seasons", seasons}};
}

void TourSeasonSyncHelper::OnComfirmUseRemoteData() {
  if (!remoteJson_) return;
  std::vector<TournamentSeasonData> seasons;
  for (const auto& [key, json] : JsonMember(*remoteJson_, "Seasons").items())
    seasons.push_back(RowFromJson<TournamentSeasonData>(json));
  // An entry without a season is no record.
  std::erase_if(seasons, [](const TournamentSeasonData& record) { return record.SeasonId <= 0; });
  TournamentSeasonManager::Instance().LoadSeasonSyncData(seasons);
}

Json PersonalTreasureChestSyncHelper::GetLocalSyncData() const {
  return RowToJson(PersonalTreasureChestSyncData{
      .CurrentId = UPlayerPrefs::GetInt(PersonalTreasureChestManager::kCurrentId),
      .CurrentProgress = UPlayerPrefs::GetInt(PersonalTreasureChestManager::kProgress),
      .CurrentProgressLength = UPlayerPrefs::GetInt(PersonalTreasureChestManager::kProgressLength)});
}

void PersonalTreasureChestSyncHelper::OnComfirmUseRemoteData() {
  if (!remoteJson_) return;
  // The chest stores the three values and starts its staged task again from the progress already done.
  PersonalTreasureChestManager::Instance().LoadChestSyncData(RowFromJson<PersonalTreasureChestSyncData>(*remoteJson_));
}

void DailySyncHelper::SaveData(const std::optional<Json>& node) {
  // Without a node the device's data is uploaded and also becomes `dailyData_`, so the readers
  // below then work on the device's own values.
  if (!node) return InsertDB();
  dailyData_ = *node;
  for (const auto& [key, text] : JsonMember(dailyData_, "Dates").items())
    Log::Error("DailySyncHelper SaveData " + QString::fromStdString(key) +
               " v = " + AsText(text).value_or(DumpJson(text)));
}

// Builds the whole daily module, keeps it in `dailyData_` and queues it. Some names differ from
// the fields, such as PlayDate for CurrentPlayDate, and UseRemoteData has to read exactly these
// names.
void DailySyncHelper::InsertDB() {
  const DailyManager& daily = DailyManager::Instance();
  const DailyLevelLocalData& record = daily.DailyLocalData;
  Json dates = Json::object();
  for (const auto& [date, day] : daily.DaysLocalData) {
    dates[QString(date).replace('/', '_').toStdString()] = daily::ToString(day).toStdString();
  }
  dailyData_ = Json{{"PlayDate", record.CurrentPlayDate.toStdString()},
                    {"UnlockDate", record.UnlockDate.toStdString()},
                    {"RandomIndex", record.LevelRandomIndex},
                    {"AppearedLevel", record.AppearedLevels.toStdString()},
                    {"IsPay", record.CurrentLevelIsBuy},
                    {"Dates", dates}};
  FirebaseSyncManager::Instance().InsertTableToDB(kModule, dailyData_);
}

void DailySyncHelper::UseRemoteData() {
  DailyManager& daily = DailyManager::Instance();
  // A reference to the manager's own record, so the assignments change the live state as well as
  // the row saved below.
  DailyLevelLocalData& record = daily.DailyLocalData;
  record.UnlockDate = JsonText(dailyData_, "UnlockDate");
  record.CurrentPlayDate = JsonText(dailyData_, "PlayDate");
  record.LevelRandomIndex = JsonInt(dailyData_, "RandomIndex");
  record.AppearedLevels = JsonText(dailyData_, "AppearedLevel");
  record.CurrentLevelIsBuy = JsonBool(dailyData_, "IsPay");
  SQLite3Operate& db = DataManager::Instance().LocalSQLite3Operate();
  db.UpdateOrInsert(record);
  daily.GetLevelPool();
  // The day table is emptied first; otherwise days played only on this device would survive beside
  // the cloud's.
  db.DeleteAllT<DailyLevelDayLocalData>();
  if (const Json& dates = JsonMember(dailyData_, "Dates"); dates.is_object()) {
    for (const auto& [key, text] : dates.items()) {
      const std::optional<QString> value = AsText(text);
      // A day that is not text or cannot be parsed is skipped, and the remaining days are still
      // restored.
      if (!value) continue;
      if (const std::optional<DailyLevelDayLocalData> day = daily::Parse(*value)) db.UpdateOrInsert(*day);
    }
    daily.LoadDaysInfo();
    daily.CheckThemeUnlock();
  }
  // Also runs when the record has no dates, so the manager is reloaded from the emptied table.
  daily.LoadDaysInfo();
}

// Lists the level ids of completed days from `dailyData_`, in key order. Unreadable days are
// passed over, and a level completed on two dates appears twice.
std::vector<int> DailySyncHelper::CompletedLevelIds() const {
  std::vector<int> ids;
  const Json& dates = JsonMember(dailyData_, "Dates");
  if (!dates.is_object()) return ids;
  for (const auto& [key, text] : dates.items()) {
    const std::optional<QString> value = AsText(text);
    const std::optional<DailyLevelDayLocalData> day = value ? daily::Parse(*value) : std::nullopt;
    if (day && day->Completed) ids.push_back(day->LevelID);
  }
  return ids;
}

void DailySyncHelper::UpdateDailyData(const QString& path, const Json& value) {
  FirebaseSyncManager::Instance().UpdateOrAddRecordWithOneString(kModule, path, value);
}

}  // namespace zg
