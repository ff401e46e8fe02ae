#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/singleton.h"
#include "game/data/championship_records.h"
#include "game/data/player/prop_local_data.h"
#include "game/tournament/run/champ_messages.h"

namespace zg {

class Champship;
struct ChampshipUrls;
struct FinishLevelParam;

enum class ChampionshipType { WeekendTournament = 0, BadgeTournament = 1, WeekTournament = 2, UnKnow = 1000 };

/// The member's name, as the reports carry it.
QString ChampionshipTypeName(ChampionshipType type);

/// The entry to the running tournament. Every query has a neutral answer while no tournament is active.
class ChampionshipManager : public Singleton<ChampionshipManager> {
 public:
  ChampionshipManager();
  ~ChampionshipManager() override;

  void Init();
  void InitConfig();
  /// Takes these tournaments in place of the server configuration's, in order of their start.
  void InitConfig(std::vector<ChampionshipConfig> configs);
  void OnLogin(const std::optional<ChampionshipUserInfo>& userInfo, const std::optional<UnClaimedChampReward>& reward);
  void Tick(float delta);
  void OnLevelSuccess(const FinishLevelParam& detail);
  void OnRecieveServerTime(qint64 serverTimeMs);

  [[nodiscard]] int ChampId() const;
  [[nodiscard]] ChampionshipType GetChampionshipType() const;
  [[nodiscard]] Champship* GetActiveChampship() const { return curActiveChamp_.get(); }
  [[nodiscard]] const std::vector<ChampionshipConfig>& Configs() const { return confs_; }
  [[nodiscard]] int UnLockLevel() const { return unLockLevel_; }
  bool IsShowChampion();
  /// An active tournament, and the player has reached its level.
  bool IsSystemOpened();
  /// The active tournament is in its running phase.
  bool IsOnProgressing();
  [[nodiscard]] qint64 GetLeftTime2Ending() const;
  [[nodiscard]] qint64 GetHoldEntryCountDown() const;
  /// The player's rank and score in it, or 0.
  [[nodiscard]] int RankNo() const;
  [[nodiscard]] int GetRankNo() const { return RankNo(); }
  [[nodiscard]] int ServerScore() const;
  [[nodiscard]] bool HaveJoinChampion() const;
  /// An award of a finished tournament waits to be claimed on the rank page.
  [[nodiscard]] bool HaveUnClaimedReward() const;
  [[nodiscard]] bool HaveClaimedCurChampionReward() const;
  [[nodiscard]] bool HaveCurChampionUnclaimedReward() const;
  [[nodiscard]] std::vector<PropLocalData> GetUnClaimedPropReward() const;
  [[nodiscard]] int GetUnClaimedCoinNum() const;
  [[nodiscard]] int GetUnClaimedWinPoint() const;
  int LocalScore(int levelId);
  [[nodiscard]] std::vector<UserRank> RankList() const;
  [[nodiscard]] std::map<int, int> GetRewards(int rank) const;
  [[nodiscard]] std::vector<PropLocalData> Rank2PropRewards(int rank) const;
  [[nodiscard]] int Rank2VictoryPointReward(int rank) const;
  [[nodiscard]] int Rank2CoinReward(int rank) const;
  void DoReward(const std::function<void(bool)>& callback);
  void RequireRankList(const std::function<void(const std::vector<UserRank>&)>& callback, int timeout = 0);
  /// Joins a room when the active tournament allows it now; the badge tournament needs a finished badge mission.
  void CheckSignUp();

 private:
  std::unique_ptr<Champship> CreateChampship(const ChampionshipConfig& conf);
  void SetCurActiveChamp(std::unique_ptr<Champship> champ);
  [[nodiscard]] const ChampionshipConfig& ChooseActiveChamp() const;
  void TrySwitchActiveChamp();
  void SendServerTimePoll();

  int unLockLevel_ = 0;
  std::unique_ptr<Champship> curActiveChamp_;
  std::unique_ptr<ChampshipUrls> urls_;
  std::vector<ChampionshipConfig> confs_;
  float tenSecond_ = 0;
  float oneSecond_ = 0;
  float fiveSecond_ = 0;
};

}  // namespace zg
