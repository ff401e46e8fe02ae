/*
 * Runs one tournament on the client, from its phases by the server clock to the payout of its
 * award. UpdateState drives it: entering the running phase starts the listening for points, and
 * leaving it asks for the award if the player has a room. Points gather in one record per level,
 * kept in preferences so that they outlast the session. A finished level's points reach the server
 * once, either inside the joining score or, with a room, through the uploads that Tick starts.
 * Server replies arrive later in callbacks, so these look at the records again instead of relying
 * on what was there at sending.
 */
#include "game/tournament/run/champship.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/events/tasks/event_trigger_manager.h"
#include "game/events/tasks/trigger_callback.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/sync_records.h"
#include "game/online/net/network_msg_helper.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/run/champ_award.h"
#include "game/tournament/tournament_season_manager.h"

namespace zg {
namespace {

constexpr int kMaxCachedRecords = 20;
constexpr int kMedalTaskComplete = 3;  // the time-limited badge mission's state once it is done

qint64 NowSeconds() { return GameManager::Instance().SevertimeStamp(); }

// Kinds other than 0 and 1 are booked as the week tournament.
PropFrom SourceOf(int chamFly) {
  switch (chamFly) {
    case 0:
      return PropFrom::WeekendTournament;
    case 1:
      return PropFrom::BadgeTournament;
    default:
      return PropFrom::WeekTournament;
  }
}

QString TypeName(int chamFly) {
  // The range is checked before the cast, so that a kind outside the enum reaches the report as
  // its plain number.
  if (chamFly >= 0 && chamFly <= 2) return ChampionshipTypeName(static_cast<ChampionshipType>(chamFly));
  if (chamFly == static_cast<int>(ChampionshipType::UnKnow)) return "UnKnow";
  return QString::number(chamFly);
}

}  // namespace

// Text that is absent, unreadable or not an array gives an empty list, and an item that is not an
// object is skipped, so one bad entry does not cost the others.
std::vector<ScoreInLevel> ScoreInLevel::Load() {
  std::vector<ScoreInLevel> records;
  const QString text = UPlayerPrefs::GetString(kPrefsKey);
  if (text.isEmpty()) return records;
  const std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_array()) return records;
  for (const Json& item : *json) {
    if (!item.is_object()) continue;
    records.push_back({.champId = JsonInt(item, "champId"),
                       .score = JsonInt(item, "score"),
                       .level = JsonInt(item, "level"),
                       .isLevelFinished = JsonInt(item, "isLevelFinished")});
  }
  return records;
}

// Replaces the whole saved list. An empty list is written as an empty array, which Load reads back
// as no records.
void ScoreInLevel::Store(const std::vector<ScoreInLevel>& records) {
  Json json = Json::array();
  for (const ScoreInLevel& record : records)
    json.push_back({{"champId", record.champId},
                    {"score", record.score},
                    {"level", record.level},
                    {"isLevelFinished", record.isLevelFinished}});
  UPlayerPrefs::SetString(kPrefsKey, DumpJson(json));
}

// The total is 0 outside the running phase and leaves out unfinished levels, so points on a level
// still being played do not open the door yet.
bool ChampionshipNormalLogic::IsCompleteJoinCondition() const {
  return champ_.GetTotalScoreOfCurChampFinishedLevel() > 0;
}

bool ChampionshipMedalLogic::IsCompleteJoinCondition() const {
  AchivimentManager& missions = AchivimentManager::Instance();
  // The state is asked for only once the mission has started up.
  return missions.IsSuccessStartUp() && missions.GetCurLimitTimeState() == kMedalTaskComplete;
}

ChampshipUrls ChampshipUrls::Make() {
  return {.enterGroup = ConfigData::NewFunctionURL("enterGroup"),
          .uploadScore = ConfigData::NewFunctionURL("uploadScore"),
          .getRankList = ConfigData::NewFunctionURL("getRankList"),
          .awardAndRank = ConfigData::NewFunctionURL("awardAndRank"),
          .award = ConfigData::NewFunctionURL("award")};
}

Champship::Champship(ChampionshipConfig inConfig, ChampshipUrls urls)
    : config_(std::move(inConfig)), urls_(std::move(urls)) {
  // Other kinds get no logic object; CheckSignUp takes the null as a reason not to join.
  if (config_.chamFly == static_cast<int>(ChampionshipType::WeekendTournament))
    champLogic_ = std::make_unique<ChampionshipNormalLogic>(*this);
  else if (config_.chamFly == static_cast<int>(ChampionshipType::BadgeTournament))
    champLogic_ = std::make_unique<ChampionshipMedalLogic>(*this);

  scoreRecords_ = ScoreInLevel::Load();
  // The configured times are in milliseconds and the clock gives seconds, hence the factor.
  UpdateState(NowSeconds() * 1000);
  // The saved list has one key for all tournaments. Only a running one clears out foreign records;
  // one that is still preparing or has already ended leaves the list alone, as it may hold
  // another's points.
  if (champState_ == ChampionshipState::OnProgressing) {
    std::erase_if(scoreRecords_, [this](const ScoreInLevel& record) { return record.champId != config_.chamId; });
    StoreRecords();
  }
}

// The trigger manager was given a callback to this object and a raw pointer to scoreParams_, so
// both are withdrawn before the members go.
Champship::~Champship() { ListenScore(false); }

// The start belongs to the run and the end does not. With a start of 1000 and an end of 5000, 999
// is preparing, 1000 and 4999 are progressing and 5000 is ending.
void Champship::UpdateState(qint64 serverTimeMs) {
  ChampionshipState state = ChampionshipState::OnProgressing;
  if (serverTimeMs < config_.startTime)
    state = ChampionshipState::OnPreparing;
  else if (serverTimeMs >= config_.endTime)
    state = ChampionshipState::OnEnding;
  // Calls within the same phase stop here, so BeginRun and Terminate run once per change and not
  // on each clock update.
  if (state == champState_) return;
  // The run begins or ends while the phase is still the old one; a tournament made after its end never terminates.
  if (state == ChampionshipState::OnEnding && champState_ == ChampionshipState::OnProgressing) {
    Terminate();
  } else if (state == ChampionshipState::OnProgressing) {
    BeginRun();
  }
  champState_ = state;
}

void Champship::UserEnter(const ChampionshipUserInfo& inUser) {
  user_ = inUser;
  // Without a room the user state stays as it was.
  if (user_.roomId > 0) userState_ = ChampionshipUserState::JoinChampSuccess;
}

void Champship::SetUnclaimReward(const UnClaimedChampReward& reward) { unClaimed_ = reward; }

void Champship::BeginRun() {
  if (config_.itemTask == 1) EventDispatcher::TriggerEvent(EventKey::E_StartPropConsumeTask);
  ListenScore(true);
}

// Without a room there is no award to ask for, and only the listening ends.
void Champship::Terminate() {
  if (user_.roomId > 0) {
    // Set before the request, so that the PendingReward of a good reply is the later write. Until
    // then the state stays here, and OnLevelSuccess takes it as the sign to ask again.
    userState_ = ChampionshipUserState::RequiringReward;
    RequireCurChampAwardAndRank();
  }
  ListenScore(false);
}

// The points come from the staged-task trigger that the configuration names: `scoreTaskType` is the id of its row.
// The listener comes off with the parameters that it went on with, since the tables may have closed by then.
void Champship::ListenScore(bool listen) {
  // scoreParams_ doubles as the flag: it is non-null exactly while the listener is on. A repeated
  // call with the same wish does nothing, so the destructor may call this after Terminate.
  if (listen == (scoreParams_ != nullptr)) return;
  const auto callback = TriggerCallback::Of(this, &Champship::OnScore);
  if (listen) {
    scoreParams_ = std::make_unique<events::EventParams>(CommonMethod::TryParseInt(config_.scoreTaskType),
                                                         config_.scoreTaskParams);
    EventTriggerManager::Instance().AddListener(scoreParams_.get(), callback);
  } else {
    EventTriggerManager::Instance().RemoveListener(scoreParams_.get(), callback);
    // Freed only after the removal, which still needs the pointer.
    scoreParams_.reset();
  }
}

void Champship::OnScore() {
  if (champState_ != ChampionshipState::OnProgressing) return;
  const int playLevel = DataManager::Player().PlayLevel;
  auto found = std::ranges::find_if(scoreRecords_, [&](const ScoreInLevel& record) {
    return record.level == playLevel && record.champId == config_.chamId;
  });
  // A level's first point makes its record with a score of 0; the shared increment below then
  // brings it to 1.
  if (found == scoreRecords_.end()) {
    scoreRecords_.push_back({.champId = config_.chamId, .score = 0, .level = playLevel, .isLevelFinished = 0});
    if (static_cast<int>(scoreRecords_.size()) > kMaxCachedRecords) {
      EngineLog::Write(LogLevel::Error,
                       "Championship Score Cache Exception: should not have so many scoreLevels in "
                       "cache! Please Check Network!");
      // The 21st record pushes out the first finished one of another level. The level being played
      // is spared, and if no other level is finished the list stays over the limit.
      const auto drop = std::ranges::find_if(scoreRecords_, [&](const ScoreInLevel& record) {
        return record.level != playLevel && record.isLevelFinished == 1;
      });
      if (drop != scoreRecords_.end()) scoreRecords_.erase(drop);
    }
    // Searched again because push_back may move the whole vector and erase shifts the elements, so
    // the earlier iterator can no longer be used.
    found = std::ranges::find_if(scoreRecords_, [&](const ScoreInLevel& record) {
      return record.level == playLevel && record.champId == config_.chamId;
    });
  }
  found->score += 1;
  StoreRecords();
  // Sent after the point is counted, so a handler that asks LocalScore gets the new value.
  EventDispatcher::TriggerEvent(EventKey::E_TourGetSore);
}

void Champship::OnLevelSuccess(const FinishLevelParam& /*detail*/) {
  if (champState_ == ChampionshipState::OnProgressing) {
    const int playLevel = DataManager::Player().PlayLevel;
    // A level won without points has no record, and nothing is marked for it.
    for (ScoreInLevel& record : scoreRecords_)
      if (record.level == playLevel && record.champId == config_.chamId) {
        record.isLevelFinished = 1;
        break;
      }
    StoreRecords();
  }
  // A finished level is also the occasion to repeat an award request that has brought no good
  // reply yet.
  if (userState_ == ChampionshipUserState::RequiringReward) RequireCurChampAwardAndRank();
  // Comes after the marking, since the normal logic counts finished levels only: the level just
  // won can be the one that lets the player in.
  CheckSignUp();
}

// An award still to be claimed blocks joining, as does a room already held. The null test must
// come before the condition is asked.
void Champship::CheckSignUp() {
  if (HaveUnClaimedReward() || user_.roomId > 0 || champState_ != ChampionshipState::OnProgressing || !champLogic_ ||
      !champLogic_->IsCompleteJoinCondition())
    return;
  RequireJoinChamp([](bool) {});
}

// Sends the points of the finished levels as the opening score. The conditions of CheckSignUp are
// not tested here, so a direct caller has to see to them.
void Champship::RequireJoinChamp(std::function<void(bool)> callback) {
  std::vector<int> levels;
  CSJoinChampion request;
  // The reply needs to know which levels this sum covers, so their list is captured along with it.
  request.score = GetTotalScoreOfCurChampFinishedLevel(&levels);
  const qint64 sent = request.score;
  const auto onReply = [this, callback, levels, sent](const Json& json) {
    const SCEnterGroupMsg reply = SCEnterGroupMsg::FromJson(json);
    if (reply.resultCode != 0) {
      EngineLog::Write(LogLevel::Error, "RequireJoinChamp error:" + QString::number(reply.resultCode));
      if (callback) callback(false);
      return;
    }
    userState_ = ChampionshipUserState::JoinChampSuccess;
    user_.chamId = reply.chamId;
    user_.roomId = reply.roomId;
    user_.chamFly = config_.chamFly;
    // The sum that was sent becomes the base to which UploadScoreTask adds later records.
    user_.score = static_cast<int>(sent);
    user_.isReward = 0;
    user_.rank = reply.rank;
    if (champState_ == ChampionshipState::OnProgressing) {
      // Only levels counted in the request go, or their points would be uploaded a second time. If
      // levels 5 and 6 were sent with 3 and 4 points, user_.score is 7 and both records leave; a
      // level 7 finished while the request was under way stays for the next upload.
      std::erase_if(scoreRecords_, [&](const ScoreInLevel& record) {
        return record.champId == config_.chamId && record.isLevelFinished == 1 &&
               std::ranges::find(levels, record.level) != levels.end();
      });
      StoreRecords();
    }
    if (callback) callback(true);
  };
  const auto onError = [callback](const QString&) {
    if (callback) callback(false);
  };
  NetworkMsgHelper::SendMsg(this, urls_.enterGroup, request, onReply, onError);
}

void Champship::Tick() { UploadScoreTask(); }

// Sends at most one finished record at a time, and only with a room, because before that the
// points travel with the joining request.
void Champship::UploadScoreTask() {
  if (champState_ != ChampionshipState::OnProgressing || user_.roomId <= 0 || scoreRecords_.empty() ||
      isUploadingScore_ || Time::Real() < nextUploadAt_)
    return;
  const auto found = std::ranges::find_if(scoreRecords_, [this](const ScoreInLevel& record) {
    return record.isLevelFinished == 1 && record.champId == config_.chamId;
  });
  if (found == scoreRecords_.end()) return;
  // A copy, since the list can change before the reply comes.
  const ScoreInLevel record = *found;
  isUploadingScore_ = true;
  CSUploadScore request;
  // The server gets the running total, not the points of this record. With 40 accepted and 6 in
  // the record it gets 46; user_.score rises only on acceptance, so a repeat starts from 40 again
  // and counts nothing twice.
  request.score = user_.score + record.score;
  request.roomId = user_.roomId;
  // A refused upload leaves the record cached and is tried again after a pause, so that one refusal does not hold
  // back every later score of the run; a failed one goes again on the next tick.
  const auto onReply = [this, record](const Json& json) {
    const SCUploadScore reply = SCUploadScore::FromJson(json);
    if (reply.resultCode != 0) {
      isUploadingScore_ = false;
      nextUploadAt_ = Time::Real() + kUploadRetrySeconds;
      return;
    }
    isUploadingScore_ = false;
    user_.score += record.score;
    user_.rank = reply.rank;
    // The record may have grown meanwhile; what was sent leaves it, the rest stays for the next upload.
    const auto same = std::ranges::find_if(scoreRecords_, [&](const ScoreInLevel& cached) {
      return cached.champId == record.champId && cached.level == record.level;
    });
    if (same != scoreRecords_.end()) {
      // If 6 points were sent and the record has grown to 8, 2 remain and the next total is 46 + 2
      // = 48.
      same->score -= record.score;
      if (same->score <= 0) scoreRecords_.erase(same);
    }
    StoreRecords();
  };
  const auto onError = [this](const QString&) { isUploadingScore_ = false; };
  NetworkMsgHelper::SendMsg(this, urls_.uploadScore, request, onReply, onError);
}

void Champship::RequireRankList(std::function<void(const std::vector<UserRank>&)> callback, int timeout) {
  CSGetRankList request;
  request.chamId = user_.chamId;
  request.roomId = user_.roomId;
  // Both ids come from user_, so before joining the callback gets its empty list at once, within
  // this call.
  if (request.chamId <= 0 || request.roomId <= 0) {
    EngineLog::Write(LogLevel::Error,
                     "ChampionshipManager RequireRankList: sendMsg.chamId == 0 or sendMsg.roomId == 0 !!!");
    if (callback) callback({});
    return;
  }
  const auto onReply = [this, callback](const Json& json) {
    SCRanklistMsg reply = SCRanklistMsg::FromJson(json);
    // A refused reply leaves the list empty, while a request that fails outright keeps the former
    // list and hands only the callback an empty one.
    rankList_.clear();
    curRoomQuality_ = reply.quality;
    if (reply.resultCode == 0) {
      rankList_ = std::move(reply.rankList);
      // Equal scores keep the server's order and still get different ranks: 50, 80, 80 becomes 80,
      // 80, 50 with ranks 1, 2, 3.
      std::ranges::stable_sort(rankList_, [](const UserRank& a, const UserRank& b) { return a.score > b.score; });
      const QString self = NativeBridge::GetUserId();
      for (std::size_t i = 0; i < rankList_.size(); ++i) {
        rankList_[i].rankNo = static_cast<int>(i) + 1;
        // If the player is not in the list, the rank known so far stays.
        if (rankList_[i].uuid == self) user_.rank = rankList_[i].rankNo;
      }
    }
    if (callback) callback(rankList_);
  };
  const auto onError = [callback](const QString&) {
    if (callback) callback({});
  };
  NetworkMsgHelper::SendMsg(this, urls_.getRankList, request, onReply, onError, timeout);
}

void Champship::RequireCurChampAwardAndRank() {
  CSGetCurChampAwardAndRank request;
  request.chamId = user_.chamId;
  const auto onReply = [this](const Json& json) {
    const SCGetCurChampAwardAndRank reply = SCGetCurChampAwardAndRank::FromJson(json);
    // The state stays RequiringReward, so the next finished level asks again.
    if (reply.resultCode != 0) return;
    userState_ = ChampionshipUserState::PendingReward;
    // A reply with neither items nor points leaves unClaimed_ untouched.
    if (!reply.award.isEmpty() || reply.winPointReward > 0)
      unClaimed_ = {.chamId = user_.chamId,
                    .roomId = user_.roomId,
                    .chamFly = user_.chamFly,
                    .rank = reply.rank,
                    .award = reply.award,
                    .winPointReward = reply.winPointReward};
  };
  NetworkMsgHelper::SendMsg(this, urls_.awardAndRank, request, onReply);
}

// Nothing is granted before the server accepts the claim. A refusal or a failed request keeps
// unClaimed_, so the claim can be made again.
void Champship::DoReward(std::function<void(bool)> rewardCallBack) {
  if (!HaveUnClaimedReward()) {
    if (rewardCallBack) rewardCallBack(false);
    return;
  }
  CSDoReward request;
  request.chamId = unClaimed_.chamId;
  const auto finish = [this, rewardCallBack](bool result) {
    if (result && user_.isReward == 0) {
      const UnClaimedChampReward reward = unClaimed_;
      TournamentSeasonManager::Instance().DoRewardCrownPoint(reward.winPointReward, /*isCompensate=*/false);
      PlayerData& player = DataManager::Player();
      // The items are parsed out of unClaimed_, which therefore must not be cleared before this
      // loop.
      for (const PropLocalData& prop : GetUnClaimedPropReward())
        player.AddProp(prop.Id, prop.Count, SourceOf(reward.chamFly), true, true, true);
      // Marks the award as granted, which sends a later accepted claim into the branch below that
      // grants nothing.
      user_.isReward = 1;
      const int score = static_cast<int>(user_.score);
      // The best never falls: a stored 120 and a score of 90 keep 120.
      const int best = std::max(UPlayerPrefs::GetInt(kHighestScore), score);
      UPlayerPrefs::SetInt(kHighestScore, best);
      FirebaseSyncManager::Instance().UploadLocalUserBaseData(UserBase::KEY_TOUR_HIGHESTSCORE, best);
      EventDispatcher::TriggerEvent(EventKey::E_HeadFrameCheckTask);
      EventDispatcher::TriggerEvent(EventKey::E_TourFinish, score, reward.rank);
      BQAnalyReport::PutTournamentEnd(reward.chamId, reward.roomId, reward.rank, score, TypeName(reward.chamFly));
      unClaimed_ = {};
    } else if (result) {
      // The server took a claim of an award that this device had granted already: nothing more is granted, and the
      // record goes, or it would keep the player from joining or switching tournaments for ever.
      unClaimed_ = {};
    }
    // Called last, so the caller already sees the record cleared after a success.
    if (rewardCallBack) rewardCallBack(result);
  };
  NetworkMsgHelper::SendMsg(
      this, urls_.award, request,
      [finish](const Json& json) {
        finish(SCDoReward::FromJson(json).resultCode == static_cast<int>(ChampResultCode::OK));
      },
      [finish](const QString&) { finish(false); });
}

// An ended tournament with an award still to be claimed does not count as completed.
bool Champship::IsCompleted() const { return champState_ == ChampionshipState::OnEnding && !HaveUnClaimedReward(); }

bool Champship::IsShowChampion() const {
  if (champState_ != ChampionshipState::OnProgressing) return false;
  // The badge tournament stays hidden until its mission is complete; the other kinds show for the
  // whole run.
  if (config_.chamFly == static_cast<int>(ChampionshipType::BadgeTournament))
    return champLogic_ && champLogic_->IsCompleteJoinCondition();
  return true;
}

// In seconds, and negative once the end has passed.
qint64 Champship::GetLeftTime2Ending() const { return config_.endTime / 1000 - NowSeconds(); }

// Each time is cut to whole seconds before adding: an end of 5600 and a delay of 1600 give 5 + 1 =
// 6, not 7.
qint64 Champship::GetHoldEntryCountDown() const {
  return config_.endTime / 1000 + config_.delayTime / 1000 - NowSeconds();
}

bool Champship::HaveUnClaimedReward() const { return !unClaimed_.award.isEmpty() || unClaimed_.winPointReward > 0; }

bool Champship::HaveCurChampionUnclaimedReward() const {
  // The award held may come from another tournament, hence the comparison of ids.
  return HaveUnClaimedReward() && unClaimed_.chamId == config_.chamId && user_.isReward == 0;
}

std::vector<PropLocalData> Champship::GetUnClaimedPropReward() const {
  return champ_award::ParseUnClaimedItems(unClaimed_.award);
}

int Champship::GetUnClaimedCoinNum() const { return champ_award::CoinsOf(GetUnClaimedPropReward()); }

// Works from the configured award table, so it can answer for a rank that the player does not
// hold.
std::vector<PropLocalData> Champship::Rank2PropRewards(int rank, int quality) const {
  return champ_award::Rank2PropRewards(config_.award, rank, quality);
}

std::map<int, int> Champship::GetRewards(int rank, int quality) const {
  return champ_award::GetRewards(config_.award, rank, quality);
}

int Champship::Rank2CoinReward(int rank, int quality) const {
  return champ_award::CoinsOf(Rank2PropRewards(rank, quality));
}

int Champship::Rank2VictoryPointReward(int rank) const {
  return champ_award::Rank2VictoryPointReward(config_.winPointReward, rank);
}

// Counts unfinished levels too, but only points that are still cached; once the server has taken
// them the answer falls back to 0.
int Champship::LocalScore(int level) const {
  for (const ScoreInLevel& record : scoreRecords_)
    if (record.level == level && record.champId == config_.chamId) return record.score;
  return 0;
}

qint64 Champship::GetTotalScoreOfCurChampFinishedLevel(std::vector<int>* levels) const {
  // Cleared before the phase test, so a caller's old levels never survive an early return.
  if (levels) levels->clear();
  if (champState_ != ChampionshipState::OnProgressing) return 0;
  qint64 total = 0;
  for (const ScoreInLevel& record : scoreRecords_) {
    // With 3 and 4 points on finished levels and 5 on an unfinished one, the total is 7.
    if (record.champId != config_.chamId || record.isLevelFinished != 1) continue;
    total += record.score;
    if (levels) levels->push_back(record.level);
  }
  return total;
}

ChampionshipType Champship::GetChampionshipType() const { return static_cast<ChampionshipType>(config_.chamFly); }

}  // namespace zg
