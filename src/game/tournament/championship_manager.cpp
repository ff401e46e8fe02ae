/*
 * Keeps one active tournament, chosen from the configured list by server time, and forwards the
 * game's questions and events to it. The list must be in place before OnLogin, which restores the
 * player's tournament or picks one. From then on a timer drives Tick, which asks for the server
 * time, lets the tournament advance and replaces it once it is completed and another is due.
 * Received server time goes to the tournament's UpdateState. Without an active tournament the
 * queries fall back to zero, false or empty values.
 */
#include "game/tournament/championship_manager.h"

#include <algorithm>
#include <array>

#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/game_manager.h"
#include "game/core/timer.h"
#include "game/data/config/general_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/online/net/network_msg_helper.h"
#include "game/online/server_config_manager.h"
#include "game/tournament/run/champ_award.h"
#include "game/tournament/run/champship.h"
#include "game/ui/top_bar/ui_main.h"

namespace zg {
namespace {

constexpr int kTournamentFunction = 9;     // the row of the level from which tournaments open
constexpr double kForever = 2147483648.0;  // a timer that never completes

}  // namespace

QString ChampionshipTypeName(ChampionshipType type) {
  constexpr std::array kNames{"WeekendTournament", "BadgeTournament", "WeekTournament"};
  // The enumerators index the table, so their values and its order must agree: 1 gives
  // BadgeTournament, while UnKnow, at 1000, lies past the end and gets the fallback text.
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : "UnKnow";
}

ChampionshipManager::ChampionshipManager() {
  // Without that row the level stays 0, so the level check in IsSystemOpened holds from any level
  // of 0 or more.
  if (const auto row = DataManager::Instance().SelectConfigById<FunctionConfig>(kTournamentFunction))
    unLockLevel_ = row->Level;
  TimerTrigger::Run(kForever, {}, this, [this](float delta) { Tick(delta); });
}

ChampionshipManager::~ChampionshipManager() = default;

void ChampionshipManager::Init() {
  // The cup display gets functions that look the manager up when called, so it follows a change of
  // the active tournament without being set again.
  UiMain::SetCup({.score = [](int levelId) { return Instance().LocalScore(levelId); },
                  .shown = [] { return Instance().IsShowChampion(); }});
  InitConfig();
  EventDispatcher::AddEventListener(EventKey::FinishLevel, this, &ChampionshipManager::OnLevelSuccess);
  EventDispatcher::AddEventListener(EventKey::E_RecieveServerTime, this, &ChampionshipManager::OnRecieveServerTime);
}

void ChampionshipManager::InitConfig() { InitConfig(ServerConfigManager::ServerConfig().championship); }

void ChampionshipManager::InitConfig(std::vector<ChampionshipConfig> configs) {
  confs_ = std::move(configs);
  // Stable, so tournaments with the same start keep their configured order. ChooseActiveChamp
  // relies on this sorting for both of its searches.
  std::ranges::stable_sort(
      confs_, [](const ChampionshipConfig& a, const ChampionshipConfig& b) { return a.startTime < b.startTime; });
}

// Picks the running tournament, else the latest-starting one that has ended, else the first to
// come. The list must not be empty, because the last resort takes its front. With A over 100 to
// 200 and B over 300 to 400, a time of 350 gives B, 250 gives A, and 50 gives A as well.
const ChampionshipConfig& ChampionshipManager::ChooseActiveChamp() const {
  // The stamp is scaled by 1000 to the unit of the configured start and end times.
  const qint64 now = GameManager::Instance().SevertimeStamp() * 1000;
  for (const ChampionshipConfig& conf : confs_)
    if (conf.startTime <= now && now < conf.endTime) return conf;
  // Searched from the back, so of several ended tournaments the one that started last wins.
  for (auto it = confs_.rbegin(); it != confs_.rend(); ++it)
    if (it->endTime < now) return *it;
  return confs_.front();
}

// Takes up the player's state after login. A player without a tournament gets the one chosen by
// time; otherwise the player's own is restored, even if it has ended, so that its result and award
// are still there.
void ChampionshipManager::OnLogin(const std::optional<ChampionshipUserInfo>& userInfo,
                                  const std::optional<UnClaimedChampReward>& reward) {
  if (confs_.empty()) return;
  const ChampionshipUserInfo user = userInfo.value_or(ChampionshipUserInfo{});
  const UnClaimedChampReward unClaimed = reward.value_or(UnClaimedChampReward{});
  // Missing user info becomes a default record, and an id of 0 or less means that the player has
  // entered none.
  if (user.chamId <= 0) {
    SetCurActiveChamp(CreateChampship(ChooseActiveChamp()));
    return;
  }
  const auto conf = std::ranges::find(confs_, user.chamId, &ChampionshipConfig::chamId);
  // An id that the configuration doesn't list leaves the active tournament as it was.
  if (conf == confs_.end()) return;
  std::unique_ptr<Champship> champ = CreateChampship(*conf);
  champ->UserEnter(user);
  // The award is handed over just when it belongs to the restored tournament; one with another id
  // is dropped here.
  if (unClaimed.chamId == conf->chamId) champ->SetUnclaimReward(unClaimed);
  SetCurActiveChamp(std::move(champ));
  // Comes last because it judges the restored tournament: if that is already completed, the one
  // due now takes its place at once.
  TrySwitchActiveChamp();
}

// The tournament functions' addresses are made with the first tournament, and kept for the run.
std::unique_ptr<Champship> ChampionshipManager::CreateChampship(const ChampionshipConfig& conf) {
  if (!urls_) urls_ = std::make_unique<ChampshipUrls>(ChampshipUrls::Make());
  // Each tournament refers to the shared addresses rather than making its own; urls_ is filled
  // once and not replaced.
  return std::make_unique<Champship>(conf, *urls_);
}

void ChampionshipManager::SetCurActiveChamp(std::unique_ptr<Champship> champ) {
  curActiveChamp_ = std::move(champ);
  // Raised after the new tournament is stored, because listeners such as the home page entry query
  // this manager straight away.
  if (curActiveChamp_) EventDispatcher::TriggerEvent(EventKey::E_TourCreate);
}

void ChampionshipManager::TrySwitchActiveChamp() {
  if (!curActiveChamp_ || !curActiveChamp_->IsCompleted()) return;
  const ChampionshipConfig& conf = ChooseActiveChamp();
  // The same id means that nothing newer is due; the present object then stays, together with the
  // player state it holds.
  if (conf.chamId != curActiveChamp_->ChampId()) SetCurActiveChamp(CreateChampship(conf));
}

void ChampionshipManager::Tick(float /*delta*/) {
  // The argument is not read: a call counts as a tenth of a second, so ten calls make about one
  // second.
  tenSecond_ += 0.1F;
  oneSecond_ += 0.1F;
  fiveSecond_ += 0.1F;
  // Once the running tournament has no time left, the server is asked about every second instead
  // of every ten. The counter is reset just in this branch, so it has usually passed 1 by then and
  // the first request goes out at once. IsSystemOpened must stand before the other tests, as it
  // also rules out a null tournament.
  if (oneSecond_ >= 1 && IsSystemOpened() && curActiveChamp_->IsOnProgressing() &&
      curActiveChamp_->GetLeftTime2Ending() <= 0) {
    oneSecond_ = 0;
    SendServerTimePoll();
  }
  if (tenSecond_ >= 10) {
    tenSecond_ = 0;
    SendServerTimePoll();
  }
  if (curActiveChamp_) {
    curActiveChamp_->Tick();
    // Checked after the tournament's own Tick, so a completion reached there can be acted on in
    // the same call.
    if (fiveSecond_ > 5) {
      fiveSecond_ = 0;
      TrySwitchActiveChamp();
    }
  }
}

void ChampionshipManager::SendServerTimePoll() {
  NetworkMsgHelper::SendMsg(this, ConfigData::ServerTimeURL(), CSRequestBase());
}

void ChampionshipManager::OnLevelSuccess(const FinishLevelParam& detail) {
  // IsSystemOpened covers the null case too, so a level won below the unlock level or without a
  // tournament counts for nothing.
  if (IsSystemOpened()) curActiveChamp_->OnLevelSuccess(detail);
}

void ChampionshipManager::OnRecieveServerTime(qint64 serverTimeMs) {
  if (curActiveChamp_) curActiveChamp_->UpdateState(serverTimeMs);
}

int ChampionshipManager::ChampId() const { return curActiveChamp_ ? curActiveChamp_->ChampId() : 0; }
ChampionshipType ChampionshipManager::GetChampionshipType() const {
  return curActiveChamp_ ? curActiveChamp_->GetChampionshipType() : ChampionshipType::UnKnow;
}
bool ChampionshipManager::IsSystemOpened() {
  return curActiveChamp_ && DataManager::Player().CurrentLevel >= unLockLevel_;
}
bool ChampionshipManager::IsShowChampion() { return curActiveChamp_ && curActiveChamp_->IsShowChampion(); }
bool ChampionshipManager::IsOnProgressing() { return curActiveChamp_ && curActiveChamp_->IsOnProgressing(); }
qint64 ChampionshipManager::GetLeftTime2Ending() const {
  return curActiveChamp_ ? curActiveChamp_->GetLeftTime2Ending() : 0;
}
qint64 ChampionshipManager::GetHoldEntryCountDown() const {
  return curActiveChamp_ ? curActiveChamp_->GetHoldEntryCountDown() : 0;
}
int ChampionshipManager::RankNo() const { return curActiveChamp_ ? curActiveChamp_->RankNo() : 0; }
int ChampionshipManager::ServerScore() const { return curActiveChamp_ ? curActiveChamp_->ServerScore() : 0; }
bool ChampionshipManager::HaveJoinChampion() const { return curActiveChamp_ && curActiveChamp_->HaveJoinChampion(); }
bool ChampionshipManager::HaveUnClaimedReward() const {
  return curActiveChamp_ && curActiveChamp_->HaveUnClaimedReward();
}
bool ChampionshipManager::HaveClaimedCurChampionReward() const {
  return curActiveChamp_ && curActiveChamp_->HaveClaimedCurChampionReward();
}
bool ChampionshipManager::HaveCurChampionUnclaimedReward() const {
  return curActiveChamp_ && curActiveChamp_->HaveCurChampionUnclaimedReward();
}
std::vector<PropLocalData> ChampionshipManager::GetUnClaimedPropReward() const {
  return curActiveChamp_ ? curActiveChamp_->GetUnClaimedPropReward() : std::vector<PropLocalData>{};
}
int ChampionshipManager::GetUnClaimedCoinNum() const {
  return curActiveChamp_ ? curActiveChamp_->GetUnClaimedCoinNum() : 0;
}
int ChampionshipManager::GetUnClaimedWinPoint() const {
  return curActiveChamp_ ? curActiveChamp_->GetUnClaimedWinPoint() : 0;
}
int ChampionshipManager::LocalScore(int levelId) { return curActiveChamp_ ? curActiveChamp_->LocalScore(levelId) : 0; }
std::vector<UserRank> ChampionshipManager::RankList() const {
  return curActiveChamp_ ? curActiveChamp_->RankList() : std::vector<UserRank>{};
}
std::map<int, int> ChampionshipManager::GetRewards(int rank) const {
  // A rank of 0 or less stands for no place in the list and earns nothing. For real ranks the
  // award depends on the quality of the player's current room as well.
  if (!curActiveChamp_ || rank <= 0) return {};
  return curActiveChamp_->GetRewards(rank, curActiveChamp_->CurRoomQuality());
}
std::vector<PropLocalData> ChampionshipManager::Rank2PropRewards(int rank) const {
  if (!curActiveChamp_ || rank <= 0) return {};
  return curActiveChamp_->Rank2PropRewards(rank, curActiveChamp_->CurRoomQuality());
}
int ChampionshipManager::Rank2VictoryPointReward(int rank) const {
  if (!curActiveChamp_ || rank <= 0) return 0;
  // Unlike the prop rewards, these points depend on the rank alone, not on the room's quality.
  return curActiveChamp_->Rank2VictoryPointReward(rank);
}
// Coins are taken out of the prop rewards, so an invalid rank or a missing tournament reaches
// CoinsOf as an empty list.
int ChampionshipManager::Rank2CoinReward(int rank) const { return champ_award::CoinsOf(Rank2PropRewards(rank)); }

void ChampionshipManager::DoReward(const std::function<void(bool)>& callback) {
  if (!curActiveChamp_) {
    // The callback is answered on this path too, before the function returns, so a caller waiting
    // for the outcome isn't left hanging.
    if (callback) callback(false);
    return;
  }
  curActiveChamp_->DoReward(callback);
}

void ChampionshipManager::RequireRankList(const std::function<void(const std::vector<UserRank>&)>& callback,
                                          int timeout) {
  if (!curActiveChamp_) {
    // Runs the callback with an empty list before returning, so callers must have their own state
    // ready before they ask.
    if (callback) callback({});
    return;
  }
  curActiveChamp_->RequireRankList(callback, timeout);
}

void ChampionshipManager::CheckSignUp() {
  if (curActiveChamp_) curActiveChamp_->CheckSignUp();
}

}  // namespace zg
