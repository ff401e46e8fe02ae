/*
 * Keeps the player's identity towards the servers and decides when to ask for consent to tracking.
 * Init makes the profile, loads the prompt table and the records of past prompts, subscribes to
 * the moments at which a prompt may be due, and finally requests the game id. StartLogin2 sends a
 * snapshot of the player and passes the reply to the tournaments, while WattingInit waits on the
 * flag it raises. IsNeedAuth answers no, so CheckAuth returns at once and queues no prompt.
 */
#include "game/online/account/game_auth_manager.h"

#include <QFile>

#include "engine/base/environment.h"
#include "engine/base/text.h"
#include "engine/scene/sprite.h"
#include "game/achievements/achiviment_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/host/native_bridge.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/online/net/network_msg_helper.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr auto kGameIdKey = "GameID";
constexpr int kTimeoutSeconds = 5;

/// A refusal carries no id, and must not erase the one we have.
void StoreGameId(const QString& reply) {
  const QString gameId = JsonText(ParseJson(reply).value_or(Json()), "gameId");
  if (!gameId.isEmpty()) DataManager::Instance().SetString(kGameIdKey, gameId);
}

constexpr auto kPromptPage = UiName::UI_APPADTRACE;
constexpr auto kRecordsKey = "AppAdTraceCache";

}  // namespace

// The file picture needs four things: the login flag, the player's preference, a readable file and
// bytes that form a picture. If one is missing, the chosen icon is used. The file is read again at
// each such call.
Sprite GameAuthManager::GetSelfHeadIcon() {
  const UserProfile& profile = GUserProfile();
  if (UPlayerPrefs::GetBool(FbManager::kIsFbLoginKey) && profile.PreferHeadIconType() == PreferIcon::FBIcon) {
    QFile file(Environment::DataDir() + "/FbPic");
    if (Sprite picture = file.open(QIODevice::ReadOnly) ? Sprite::FromBytes(file.readAll()) : Sprite()) return picture;
  }
  return CommonMethod::LoadHeadIcon(profile.CustomHeadIconId());
}

void GameAuthManager::Init() {
  profile_.emplace();
  LoadConifg();
  LoadPromptRecords();
  // The rows are copies, so they are read again when the online database has been loaded;
  // otherwise the first table would stay in force.
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, [this] { LoadConifg(); });
  EventDispatcher::AddEventListener(EventKey::E_PageOpened, this, [this](const QString& name, PageBase*) {
    if (name == UiName::UI_HOME_PAGE_S) CheckAuth(ATTCheckPos::EnterHome, name);
  });
  EventDispatcher::AddEventListener(EventKey::E_LevelStartAnimFinish, this,
                                    [this] { CheckAuth(ATTCheckPos::EnterNormalLevel, UiName::UI_GAME_MENU_S); });
  EventDispatcher::AddEventListener(EventKey::E_PageClosed, this, [this](const QString& name, PageBase*) {
    // Closing the prompt is what ends the wait in CheckAuthOnFinishLevel, which lasts as long as
    // this flag is set.
    if (name == kPromptPage) IdfaAuthing = false;
  });
  StartLogin();
}

QString GameAuthManager::GameUserId() { return DataManager::Instance().GetString(kGameIdKey); }

// Nothing waits for this request: WattingInit watches only the login of StartLogin2.
void GameAuthManager::StartLogin() {
  const HttpFields form = {{"clientId", NetAPI::PARAM_VALUE_USER_ID()},
                           {"firebaseId", FirebaseSyncManager::Instance().CurrentUserId()},
                           {NetAPI::PARAM_NAME_IS_RELEASE, ToText(NetAPI::PARAM_VALUE_IS_RELEASE)}};
  StartTask(this, NetAPI::PostFormTask(ConfigData::FunctionURL("reg-getGameIdAndroid"), form, StoreGameId, {},
                                       kTimeoutSeconds));
}

void GameAuthManager::StartLogin2() {
  CSLogin login;
  // Needs Init to have run, as there is no profile before. The profile fills in its part first, so
  // the values assigned below win where both set a field.
  GUserProfile().Describe(login);
  login.curMedal = AchivimentManager::Instance().MedalOwnedPoint();
  login.curTrophy = UPlayerPrefs::GetInt(TournamentSeasonManager::kTotalCrownCount);
  login.curLevel = CommonMethod::GetCurrentLevelNumber();
  login.masterLevel = DataManager::Player().EndlessLevelIndex;
  login.region = DataManager::Instance().GetString(NativeBridge::kCountryKey);
  login.facebookId = FbManager::Instance().FbId();

  const auto onReply = [this](const Json& json) {
    isWaittingLogin_ = false;
    const SCLoginMsg reply = SCLoginMsg::FromJson(json);
    ChampionshipManager::Instance().OnLogin(reply.champUserInfo, reply.unClaimedReward);
  };
  // An error lowers the flag just as a reply does, so WattingInit ends whether or not the login
  // worked.
  const auto onError = [this](const QString& /*error*/) { isWaittingLogin_ = false; };
  // Raised before sending: if the outcome came at once, raising it afterwards would leave
  // WattingInit waiting for an answer already handled.
  isWaittingLogin_ = true;
  NetworkMsgHelper::SendMsg(this, ConfigData::NewFunctionURL("login"), login, onReply, onError, kTimeoutSeconds);
}

// GetConfig returns pointers into this vector, so a reload invalidates them; do not keep one
// across it.
void GameAuthManager::LoadConifg() {
  configs_.clear();
  for (const ATTConfig& config : DataManager::Instance().SelectConfigArrayT<ATTConfig>())
    if (config.Id > 0) configs_.push_back(config);
}

// The keys are positions written as text by SavePromptRecord. A key that is not a number lands at
// 0, which matches no row, since LoadConifg drops ids below 1.
void GameAuthManager::LoadPromptRecords() {
  records_.clear();
  const Json stored = UPlayerPrefs::GetObject(kRecordsKey);
  if (!stored.is_object()) return;
  for (const auto& [key, record] : stored.items())
    records_[QString::fromStdString(key).toInt()] = ATTPromptRecord::FromJson(record);
}

void GameAuthManager::CheckAuth(ATTCheckPos pos, const QString& pageName) {
  if (!IsNeedAuth()) return;
  const ATTConfig* config = GetConfig(pos);
  const int level = DataManager::Player().CurrentLevel;
  if (!config || NativeBridge::GetAuthAdTraceState() != 0 || config->Mode <= 0 || !IsNeedPropmt(*config, level) ||
      config->Mode != 2)
    return;
  // Raised before the page is queued, so that a caller waiting right after this call already sees
  // it, even if the page opens later.
  IdfaAuthing = true;
  PageManager::Instance().AddOpenTask(kPromptPage, ATTPromptRecord{static_cast<int>(pos), level}, pageName);
}

// If CheckAuth queues nothing and no earlier prompt is open, the flag is down and the wait ends at
// once.
Task GameAuthManager::CheckAuthOnFinishLevel() {
  CheckAuth(ATTCheckPos::FinishLevel, UiName::UI_GAME_MENU_S);
  co_await WaitWhile([this] { return IdfaAuthing; });
}

const ATTConfig* GameAuthManager::GetConfig(ATTCheckPos pos) const {
  for (const ATTConfig& config : configs_)
    if (config.Id == static_cast<int>(pos)) return &config;
  return nullptr;
}

// Only the groups U_A and U_B are filtered by the row; other values pass. With thresholds 5, 10
// and 20, a last prompt at level 7 and the player now at 12, the highest threshold passed is 10.
// As 7 is below 10, a prompt is due. Once it is recorded at level 12, none follows before level
// 20.
bool GameAuthManager::IsNeedPropmt(const ATTConfig& config, int level) const {
  const UserIDGroup group = NativeBridge::GetUserIDGroup();
  if ((group == UserIDGroup::U_A && !config.UserIDGroup.contains(user_groupA)) ||
      (group == UserIDGroup::U_B && !config.UserIDGroup.contains(user_groupB)))
    return false;
  // The highest threshold passed, wherever the table lists it.
  std::optional<int> passed;
  for (const int threshold : GetPromptLevels(config))
    if (threshold <= level && (!passed || threshold > *passed)) passed = threshold;
  if (!passed) return false;
  const auto record = records_.find(config.Id);
  return record == records_.end() || record->second.level < *passed;
}

// Drops empty parts and numbers below 1, and keeps the table's order: "5&&0&10" gives 5 and 10. An
// empty result means no prompt, because IsNeedPropmt then finds no threshold.
std::vector<int> GameAuthManager::GetPromptLevels(const ATTConfig& config) {
  std::vector<int> levels;
  for (const QString& part : config.Level.split('&', Qt::SkipEmptyParts))
    if (const int level = CommonMethod::TryParseInt(part); level > 0) levels.push_back(level);
  return levels;
}

// Keeps one record per position, the newest replacing the one before, and writes the whole map
// back each time. Without a record it logs an error and leaves the store as it was.
void GameAuthManager::SavePromptRecord(const std::optional<ATTPromptRecord>& record) {
  if (!record) return Log::Error("GameAuthManager SavePromptRecord record can not be null !");
  records_[record->pos] = *record;
  Json stored = Json::object();
  for (const auto& [pos, kept] : records_) stored[std::to_string(pos)] = kept.ToJson();
  UPlayerPrefs::SetObject(kRecordsKey, stored);
}

Task GameAuthManager::WattingInit() {
  co_await WaitWhile([this] { return isWaittingLogin_; });
}

}  // namespace zg
