#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "game/analytics/bq_get_reward_report_data.h"

namespace zg {
namespace bq {
class Columns;
void Put(const QString& table, std::initializer_list<Columns> columns);
}  // namespace bq

enum class PlayerTag;

/// What the cloud copy holds when the player chooses between it and the device's.
struct BQCloudCopyData {
  QString appVersion;  ///< Of the copy's version record; empty without one.
  std::optional<PlayerTag> userType;
  int level = 0;
  int coin = 0;
  int shuffle = 0;
  int hint1 = 0;  ///< The copy's "Hint".
  int hint2 = 0;  ///< The copy's "Spyglass".
  std::vector<int> completedDailyLevels;
  std::vector<int> themes;  ///< All owned ones; the row picks the daily themes.
  std::vector<int> medals;
};

/// Reports one row to one table of the analytics store. A row is sent at once and never again, and no call fails or
/// waits. Beside its arguments a row carries the player, the level and the wallet as they are at the call.
class BQAnalyReport {
 public:
  /// An answer's index in the level, or -1, and the seconds that it took to find.
  using AnswerTime = std::pair<int, int>;

  /// Reads the device's facts. Rows sent before carry null for them.
  static void LoadData();

  // What the rows derive at each use.
  /// Such as "version_android_1.0.0".
  static QString Version();
  /// The number of endless levels finished.
  static int MasterLevelIndex();
  /// The id of the level being played; in endless mode `MasterLevelIndex`.
  static int LevelNumber();
  /// The id of the endless level being played, else 0.
  static int MasterLevelID();
  /// 1 once every main level is finished.
  static int MasterStatus();
  /// "login" on the home page, else "normal", "daily" or "master".
  static QString SceneName();
  /// Empty where the host reports the tracking state 3, as Android always does.
  static QString IDFA();
  /// Sends an error row, if `errorType` contains "Exception".
  static void ReportException(const QString& errorType, const QString& errorLog);
  /// From now until the reload, reports each exception that the game logs. Once is enough.
  static void ReportLoggedExceptions();

  // Play.
  static void PutLevelEnter(const QString& dailyDate);
  static void PutLevelPass(bool result, int extraWords, int playTimes, int answerThisTime, AnswerTime max1,
                           AnswerTime max2, AnswerTime max3, const QString& dailyDate);
  static void PutWordSwipe(const QString& foundAnswerBefore, const QString& foundAnswerAfter,
                           const QString& canStrokeAnswers);
  static void PutHintConsumeNew(const QString& itemType, int preConsumeSlideWordCount, int preConsumeSlidOppWordCount,
                                int spendCoin, const QString& answerstage, const QString& foundBeforeShuffle,
                                const QString& canStrokeAnswers);
  static void PutCoinConsumeNew(const QString& consumeItem, int spendCoin);
  static void PutLevelError();
  static void PutMotivationalWord(int motivationalWord);
  static void PutBlackSpot(const QString& blackSpotWord);
  static void PutTestData(int determineNum, int correctNum, int clickShopNum, int exitWay, const QString& sessionTime,
                          int continuousLevelNum);
  static void PutGetreward_new(const BQGetRewardReportData& data);

  // Features. `curStage` counts from 0.
  /// The prop-consume task's stage and progress, and the prop and amount that the stage asks for.
  static void PutPropConsume(int stageId, int progress, int propId, int propNum);
  static void PutSoloReward(int eventId, int stage, int processFull, int processDone);
  static void PutThemeSwitch(bool playerSwitch, const QString& switchFrom, const QString& switchTo, int totalMainTheme,
                             int totalDailyTheme, const QString& listDailyTheme);
  static void PutBadgeMissionEntry(int loginDays, int totalBadgeNum, const QString& accessOption);
  static void PutBadgeFavorite(int newlyClaimed, int switchFromId, const QString& switchFromName, int switchToId,
                               const QString& switchToName, int totalBadgeNumber);
  static void PutBadgeRewardClaim(int loginDays, int achievementID, const QString& missionTitle, int totalBadgeNum,
                                  const QString& accessName, int badgePointNum, const QString& task, int leftBadgePoint,
                                  int curStage, int totalStage);
  static void PutBadgeProcessInGame(int achievementID, const QString& missionTitle, int missionPercent,
                                    const QString& task, int curStage, int totalStage);
  static void PutSeasonCrown(int seasonId, int rankId, int winPoint, int leftWinPoint, int crown, int peakPoint,
                             int leftPeakPoint);
  static void PutTournamentEnd(int champId, qint64 roomId, int rank, int score, const QString& type);
  /// Without a recommendation the row says an empty one.
  static void PutPageshow(int pageaction, const QString& page, const QString& appRecommend = QStringLiteral(""));

  // The player and the account.
  static void PutUserActiveNew();
  static void PutUserTagChange(int passLevel);
  static void PutBaseData();
  static void PutInitialValue();
  static void PutFbBaseData();
  static void PutOverwriteUseData(bool useLocal, const BQCloudCopyData& cloud);
  static void PutAppleAccountDelete(const QString& gameId, const QString& appleId, const QString& server,
                                    const QString& client);

  // Purchases and advertising.
  static void PutBuyError(const QString& productID, int errorType);
  static void PutBattlePassBuy(const QString& buyType, const QString& productId);
  static void PutAd_video_complete(const QString& adsFrom, const QString& adsPlatform, const QString& adsPlacementId,
                                   double ecpm, const QString& newEcpm, const QString& videoId, int addCoin);
  static void PutAd_video_fail(const QString& adsFrom, const QString& adsPlatform, const QString& adsPlacementId,
                               const QString& videoId);
  static void PutAd_interstitial_complete(const QString& adsFrom, const QString& category, const QString& adsPlatform,
                                          const QString& adsPlacementId, double ecpm, const QString& newEcpm,
                                          const QString& videoId);

 private:
  friend void bq::Put(const QString& table, std::initializer_list<bq::Columns> columns);

  /// Posts a finished row to the row endpoint, once; the reply and any failure are ignored.
  static void Put(const Json& row);
};

}  // namespace zg
