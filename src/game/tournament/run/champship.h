#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/data/championship_records.h"
#include "game/data/player/prop_local_data.h"
#include "game/tournament/run/champ_messages.h"

namespace zg {

enum class ChampionshipType;
namespace events {
class EventParams;
}
struct FinishLevelParam;

/// The points earned on one level of one tournament, kept until the server has them.
struct ScoreInLevel {
  int champId = 0;
  int score = 0;
  int level = 0;
  int isLevelFinished = 0;

  static constexpr auto kPrefsKey = "ChampionLevelScoreRecords";
  static std::vector<ScoreInLevel> Load();
  static void Store(const std::vector<ScoreInLevel>& records);
};

class Champship;

/// The addresses of the tournament functions of the game server.
struct ChampshipUrls {
  QString enterGroup;
  QString uploadScore;
  QString getRankList;
  QString awardAndRank;
  QString award;

  /// From the game server's address as the settings give it now.
  static ChampshipUrls Make();
};

/// When the player may join a room of a tournament of one kind.
class ChampionshipLogicBase {
 public:
  explicit ChampionshipLogicBase(const Champship& champ) : champ_(champ) {}
  virtual ~ChampionshipLogicBase() = default;
  [[nodiscard]] virtual bool IsCompleteJoinCondition() const { return false; }

 protected:
  const Champship& champ_;
};

/// A finished level with at least one point in it.
class ChampionshipNormalLogic final : public ChampionshipLogicBase {
 public:
  using ChampionshipLogicBase::ChampionshipLogicBase;
  [[nodiscard]] bool IsCompleteJoinCondition() const override;
};

/// The current time-limited badge mission is complete.
class ChampionshipMedalLogic final : public ChampionshipLogicBase {
 public:
  using ChampionshipLogicBase::ChampionshipLogicBase;
  [[nodiscard]] bool IsCompleteJoinCondition() const override;
};

/// One tournament as the game runs it: its phase by the server clock, the player's points, room, rank and award.
class Champship : public Mortal {
 public:
  enum class ChampionshipState { UnKnow = 0, OnPreparing = 1, OnProgressing = 2, OnEnding = 3 };
  enum class ChampionshipUserState {
    Prepare = 0,
    JoinChampSuccess = 1,
    RequiringReward = 2,
    PendingReward = 3,
    RewardSuccess = 4
  };
  /// Preference key: the player's best tournament score ever.
  static constexpr auto kHighestScore = "TournamentHighestScore";

  /// The manager hands in the addresses that it made once for all its tournaments.
  explicit Champship(ChampionshipConfig inConfig, ChampshipUrls urls = ChampshipUrls::Make());
  ~Champship();
  Champship(const Champship&) = delete;
  Champship& operator=(const Champship&) = delete;

  void UpdateState(qint64 serverTimeMs);
  void UserEnter(const ChampionshipUserInfo& inUser);
  void SetUnclaimReward(const UnClaimedChampReward& reward);
  /// The score upload step, on every tick of the manager.
  void Tick();
  void OnLevelSuccess(const FinishLevelParam& detail);
  void CheckSignUp();
  void RequireJoinChamp(std::function<void(bool)> callback);
  /// Without a reply within `timeout` seconds (0: none) the callback gets an empty list.
  void RequireRankList(std::function<void(const std::vector<UserRank>&)> callback, int timeout = 0);
  void RequireCurChampAwardAndRank();
  void DoReward(std::function<void(bool)> rewardCallBack);
  /// One point on the level being played; the score trigger calls it.
  void OnScore();

  [[nodiscard]] bool IsCompleted() const;
  [[nodiscard]] bool IsOnProgressing() const { return champState_ == ChampionshipState::OnProgressing; }
  [[nodiscard]] bool IsShowChampion() const;
  [[nodiscard]] qint64 GetLeftTime2Ending() const;
  [[nodiscard]] qint64 GetHoldEntryCountDown() const;
  [[nodiscard]] bool HaveJoinChampion() const { return user_.roomId > 0; }
  [[nodiscard]] bool HaveUnClaimedReward() const;
  [[nodiscard]] bool HaveClaimedCurChampionReward() const { return user_.isReward == 1; }
  [[nodiscard]] bool HaveCurChampionUnclaimedReward() const;
  [[nodiscard]] std::vector<PropLocalData> GetUnClaimedPropReward() const;
  [[nodiscard]] int GetUnClaimedCoinNum() const;
  [[nodiscard]] int GetUnClaimedWinPoint() const { return unClaimed_.winPointReward; }
  [[nodiscard]] std::vector<PropLocalData> Rank2PropRewards(int rank, int quality) const;
  [[nodiscard]] std::map<int, int> GetRewards(int rank, int quality) const;
  [[nodiscard]] int Rank2CoinReward(int rank, int quality) const;
  [[nodiscard]] int Rank2VictoryPointReward(int rank) const;
  [[nodiscard]] int LocalScore(int level) const;
  /// The points of this tournament's finished levels, and those levels, while it runs.
  qint64 GetTotalScoreOfCurChampFinishedLevel(std::vector<int>* levels = nullptr) const;
  [[nodiscard]] int ServerScore() const { return static_cast<int>(user_.score); }
  [[nodiscard]] int RankNo() const { return user_.rank; }
  [[nodiscard]] int GetRankNo() const { return user_.rank; }
  [[nodiscard]] int ChampId() const { return config_.chamId; }
  [[nodiscard]] int ChampRoomId() const { return user_.roomId; }
  [[nodiscard]] ChampionshipType GetChampionshipType() const;
  [[nodiscard]] const std::vector<UserRank>& RankList() const { return rankList_; }
  [[nodiscard]] int CurRoomQuality() const { return curRoomQuality_; }

  [[nodiscard]] const ChampionshipConfig& Config() const { return config_; }
  [[nodiscard]] const ChampionshipUserInfo& User() const { return user_; }
  [[nodiscard]] const UnClaimedChampReward& UnClaimed() const { return unClaimed_; }
  [[nodiscard]] ChampionshipState State() const { return champState_; }
  [[nodiscard]] ChampionshipUserState UserState() const { return userState_; }
  [[nodiscard]] const std::vector<ScoreInLevel>& ScoreRecords() const { return scoreRecords_; }

 private:
  void BeginRun();
  void Terminate();
  void UploadScoreTask();
  void ListenScore(bool listen);
  void StoreRecords() const { ScoreInLevel::Store(scoreRecords_); }

  ChampionshipConfig config_;
  ChampshipUrls urls_;
  ChampionshipUserInfo user_;
  UnClaimedChampReward unClaimed_;
  std::vector<UserRank> rankList_;
  ChampionshipState champState_ = ChampionshipState::UnKnow;
  ChampionshipUserState userState_ = ChampionshipUserState::Prepare;
  std::unique_ptr<ChampionshipLogicBase> champLogic_;
  bool isUploadingScore_ = false;
  static constexpr double kUploadRetrySeconds = 30;
  double nextUploadAt_ = 0;                           ///< Real time before which no score is uploaded after a refusal.
  std::unique_ptr<events::EventParams> scoreParams_;  ///< While the points are listened for: what they were added with.
  std::vector<ScoreInLevel> scoreRecords_;
  int curRoomQuality_ = 0;
};

}  // namespace zg
