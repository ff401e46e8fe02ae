#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game/core/singleton.h"
#include "game/data/config/tournament_tables.h"
#include "game/data/records/tournament_season_data.h"

namespace zg {

class PageBase;

/// Stored as a number in the season records and the cloud copy.
enum class SeasonState { CommingSoon = 0, Running = 1, End = 2, Complete = 3 };

/// The last crown-point grant that the crown display has not shown yet. (0, 0) is nothing to show.
struct CrownUpgradeData {
  int rewardedCrownPoint = 0;
  int levelDiff = 0;  ///< The crown levels that the grant gained.

  bool operator==(const CrownUpgradeData&) const = default;
};

/// The tournament seasons and their crowns. While a season runs, and after its end until the profile completes it,
/// every claimed tournament award adds crown points to it; the points give it a crown level, and a completed season
/// turns them into crown cups for the lifetime total "TotalCrownCount". One record a season the player took part in.
class TournamentSeasonManager : public Singleton<TournamentSeasonManager> {
 public:
  static constexpr auto kTotalCrownCount = "TotalCrownCount";
  static constexpr auto kGuideTourSeason = "GuideTourSeason";
  static constexpr auto partten = "-";  ///< Between the two days of a season's dates.

  TournamentSeasonManager();
  ~TournamentSeasonManager() override;

  /// A new season record: no crown and no points yet, or all four values.
  [[nodiscard]] static TournamentSeasonData MakeRecord(int seasonId, SeasonState state);
  [[nodiscard]] static TournamentSeasonData MakeRecord(int seasonId, int crownLevel, int crownPoint, SeasonState state);

  void Init();
  /// The first server time of the run is known.
  void OnGetServerTime();
  /// Reads the tables and the records, and picks the current season.
  void Load();
  /// Takes these seasons in place of the table's, reads the records again and picks the current season.
  void InitConfig(std::vector<SeasonConfig> configs);
  /// The start-up check, once the server's time is known.
  void CheckInit();
  /// Ends and starts seasons by the server's time; nothing while the network is away.
  void Check();
  void CheckEndSeason();
  void CheckStartSeason();
  void CheckCurSeason();
  void ShutDown();

  /// Adds crown points to the current season and gives the crown levels gained. A compensation is not animated.
  int DoRewardCrownPoint(int crownPoint, bool isCompensate);
  /// Turns every ended season into crown cups and gives how many were added.
  int DoCompleteSeason();
  [[nodiscard]] std::optional<TournamentSeasonData> GetPendingCompleteSeasonData() const;

  // Crowns

  [[nodiscard]] int CrownPoint2CrownLevel(int points);
  [[nodiscard]] int GetCupByPoint(int points);
  [[nodiscard]] const CrownConfig* GetCrownInfoByCrownLevel(int level);
  /// 0 for level 0 and below; int's maximum for a level without a row.
  [[nodiscard]] int GetCrownPoint(int level);
  /// The points of that level and of the next.
  [[nodiscard]] std::pair<int, int> GetCrownPointOfNeighbouringLevel(int level);
  [[nodiscard]] int GetMaxCrownLevel();
  /// In rising order; the position of a row is its level.
  [[nodiscard]] const std::vector<CrownConfig>& CrownConfigs();

  // Seasons

  [[nodiscard]] const SeasonConfig* GetSeasonConfig(int id) const;
  [[nodiscard]] const std::vector<SeasonConfig>& GetSeasonConfigs() const { return configs_; }
  /// The player's record, or one made up from the dates and not stored.
  [[nodiscard]] TournamentSeasonData GetSeasonLocalRecord(int seasonId) const;
  [[nodiscard]] std::optional<TournamentSeasonData> CreateNextCommingSoonSeason() const;
  /// None only while the table is empty.
  [[nodiscard]] std::optional<TournamentSeasonData> GetLastConfigSeason() const;
  [[nodiscard]] const std::vector<TournamentSeasonData>& SeasonHistory() const { return history_; }
  [[nodiscard]] const std::optional<TournamentSeasonData>& CurSeasonData() const { return cur_; }
  [[nodiscard]] int CurSeasonId() const { return cur_ ? cur_->SeasonId : 0; }
  [[nodiscard]] int GetCurSeasonCrownLevel() const { return cur_ ? cur_->CrownLevel : 0; }
  /// The current season runs or has ended, so tournament awards bring it crown points.
  [[nodiscard]] bool IsShowingCrownPoints() const;
  [[nodiscard]] static SeasonState StateOf(const TournamentSeasonData& record) {
    return static_cast<SeasonState>(record.SeasonState);
  }
  /// A season row's dates, read as the invariant date reader does; an unreadable one is the earliest instant.
  [[nodiscard]] static QDateTime StartOf(const SeasonConfig& row);
  [[nodiscard]] static QDateTime EndOf(const SeasonConfig& row);
  /// Such as "2026-04-01-2026-06-30".
  [[nodiscard]] static QString FormatTimeStr(const QDateTime& start, const QDateTime& end);

  // The player

  [[nodiscard]] int unlockLevel() const;
  [[nodiscard]] bool GetUnlockState() const;
  [[nodiscard]] bool ShowRedPoint() const;
  [[nodiscard]] bool IsStartUpSuccess() const { return isStartUpSuccess_; }
  [[nodiscard]] int CrownCupTotal() const { return crownCupTotal_; }
  [[nodiscard]] const CrownUpgradeData& CrownUpgradeDataCache() const { return upgrade_; }
  void ClearCrownUpgradeData() { upgrade_ = {}; }
  /// A season has started that the player has not been told of.
  bool NewSeasonPrompt = false;

  // Art. A season's own folder, else the common crowns.

  [[nodiscard]] QString GetCrownIconTemplateName(int seasonId, int level);
  [[nodiscard]] QString GetSmallCrownIconImgName(int seasonId, int level);
  /// The large crown's display template, with its picture in the child "Image".
  Node GetCrownIcon(int seasonId, int level, const Node& parent);
  /// The large crown's picture, for a flight.
  [[nodiscard]] Sprite GetCrownSprite(int seasonId, int level);
  [[nodiscard]] Sprite GetSmallCrownIcon(int seasonId, int level);

  // A record's two changes: each writes the whole row through at once. The record is a plain row of the player's
  // database, so they are the manager's; the level follows from the points.

  void UpdateCrownPoint(TournamentSeasonData& record, int point);
  void UpdateState(TournamentSeasonData& record, SeasonState seasonState);

  /// Replaces the records with the cloud's; the lifetime cups come back with the user record.
  void LoadSeasonSyncData(const std::vector<TournamentSeasonData>& seasons);

 private:
  void LoadRecords();
  void OnUIBeginOpen(const QString& pageName, PageBase* page);
  [[nodiscard]] TournamentSeasonData* FindRecord(int seasonId);
  [[nodiscard]] int TotalCrownPoints() const;
  /// Stores the record, and queues it for the cloud copy.
  void Write(const TournamentSeasonData& record);
  [[nodiscard]] QString CrownPath(int seasonId, const QString& kind, const QString& name) const;

  std::vector<SeasonConfig> configs_;
  std::optional<std::vector<CrownConfig>> crownConfigs_;
  std::vector<TournamentSeasonData> history_;  ///< In the table's order, one a season.
  std::optional<TournamentSeasonData> cur_;
  CrownUpgradeData upgrade_;
  int crownCupTotal_ = 0;
  bool isStartUpSuccess_ = false;
  std::unique_ptr<Mortal> pageListener_;  ///< Ends the begin-open listener at a shut-down.
};

}  // namespace zg
