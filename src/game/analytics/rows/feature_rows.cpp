// The rows of the features around the puzzle.

#include <array>

#include "game/achievements/achiviment_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/rows/row.h"
#include "game/analytics/rows/shared_columns.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/item_type.h"
#include "game/data/player/player_data.h"
#include "game/shop/shop_manager.h"
#include "game/tournament/championship_manager.h"

namespace zg {

using namespace bq;

namespace {

// Shared by the badge rows for mission entry, reward claim and progress in a game, so a change
// here alters all three. PutBadgeFavorite() lists its own columns.
constexpr auto BadgePlayer = Group<UserIdGroup, UserId, UserType, FbLand, Version>;
constexpr auto BadgeWallet = Group<LeftCoin, LeftShuffle, LeftSpyglass, LeftHint2>;

/// The badge rows count the level being played under this key, not the next main level.
void PlayedAsNormalLevel(Json& row) { row["normalLevel"] = BQAnalyReport::LevelNumber(); }

/// These rows know nothing of endless mode.
void PlaceWithoutEndless(Json& row) {
  // In endless mode the scene goes out as an empty text, yet levelNum still carries the player's
  // PlayLevel.
  row["sceneName"] =
      ShopManager::Instance().CurrentScene == PlayScene::EndlessLevel ? QString() : BQAnalyReport::SceneName();
  row["levelNum"] = DataManager::Player().PlayLevel;
}

// For the "small" option the address matters only on the game menu, where the playing scene's name
// is sent; any other address counts as Inter_level. Other options send the address's own name.
QString MissionEntryScene(const QString& accessOption) {
  const AchivClaimAddress address = AchivimentManager::Instance().achivClaimAddress;
  if (accessOption != "small") return AchivClaimAddressName(address);
  return address == AchivClaimAddress::GameMenu ? BQAnalyReport::SceneName()
                                                : AchivClaimAddressName(AchivClaimAddress::Inter_level);
}

// The enum's number is the index, so the names must keep the order of ItemType: 2 gives "Shuffle"
// and 17 gives "MedalPoint".
QString ItemTypeName(ItemType type) {
  constexpr std::array kNames{"None",         "Gold",  "Shuffle",    "Hint1",         "Hint2",        "LimitHint1",
                              "BeeHint",      "Medal", "HeadFrame",  "HeadFrameChip", "HeadIconCoin", "HeadIcon",
                              "HeadIconChip", "Theme", "WininPoint", "CupPoint",      "TopScore",     "MedalPoint"};
  // A negative number turns into a huge unsigned one, so the single check below catches it as well
  // as 18 and up; both go to ToText().
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : ToText(type);
}

}  // namespace

// clang-format off
void BQAnalyReport::PutGetreward_new(const BQGetRewardReportData& data) {
  // The balances come from the data object as it was filled, not from the wallet when the row is
  // built. JSON keys are case-sensitive, so respelling one such as "getHInt2" would send a
  // different column.
  bq::Put(BQGetRewardReportData::tableName,
      {Identity, PlaceLevelFirst, UserType,
       {"getCoin", data.getCoin}, {"getHint1", data.getHint1}, {"getHInt2", data.getHInt2},
       {"getShuffle", data.getShuffle}, {"getBeehint", data.getBeehint},
       {"source", Text(data.source)}, {"buyItem", Text(data.buyItem)}, {"money", Text(data.money)}, {"payType", Text(data.payType)},
       {"limitItem", data.limitItem}, {"leftLimitItem", data.leftLimitItme},
       {"leftCoin", data.leftCoin}, {"leftShuffle", data.leftShuffle}, {"leftHint1", data.leftHint1},
       {"leftHint2", data.leftHint2}, {"leftBeehint", data.leftBeehint},
       {"frameId", Text(data.frameId)}, {"chipId", Text(data.chipId)}, {"chipNum", data.chipNum}, {"themeId", Text(data.themeId)},
       MasterId});
}

// The second argument is what is done and the fourth is the goal: (2, 3, id, 10) sends stage 2,
// processDone 3 and processFull 10. propId shows only as the name of its item.
void BQAnalyReport::PutPropConsume(int stageId, int progress, int propId, int propNum) {
  // The event's type and number are read from the manager at the moment of the call, so report
  // before the current tournament changes.
  const ChampionshipManager& tournament = ChampionshipManager::Instance();
  bq::Put("PropConsumeTask",
      {IdentityGroupFirst, LevelVersion, Place, UserType,
       {"eventType", ChampionshipTypeName(tournament.GetChampionshipType())}, {"eventID", tournament.ChampId()},
       {"stage", stageId}, {"processDone", progress}, {"processFull", propNum},
       {"hintType", ItemTypeName(CommonMethod::GetItemType(propId))}});
}

// The goal comes before the progress here, the reverse of PutPropConsume(). All four are ints, so
// swapped arguments compile and send wrong numbers.
void BQAnalyReport::PutSoloReward(int eventId, int stage, int processFull, int processDone) {
  bq::Put("SoloReward",
      {IdentityGroupFirst, LevelVersion, LevelNum, UserType,
       {"eventID", eventId}, {"stage", stage}, {"processFull", processFull}, {"processDone", processDone}});
}

void BQAnalyReport::PutThemeSwitch(bool playerSwitch, const QString& switchFrom, const QString& switchTo,
                                   int totalMainTheme, int totalDailyTheme, const QString& listDailyTheme) {
  bq::Put("ThemeSwitch",
      {IdentityGroupFirst, NormalLevel, UserType,
       {"playerSwitch", playerSwitch ? 1 : 0}, {"switchFrom", Text(switchFrom)}, {"switchTo", Text(switchTo)},
       {"totalMainTheme", totalMainTheme}, {"totalDailyTheme", totalDailyTheme}, {"listDailyTheme", Text(listDailyTheme)}});
}

// accessOption both picks the scene name and is sent itself. The scene also depends on the
// achievement manager's current claim address, which must be set before the call.
void BQAnalyReport::PutBadgeMissionEntry(int loginDays, int totalBadgeNum, const QString& accessOption) {
  bq::Put("BadgeMissionEntry",
      {BadgePlayer, {"sceneName", MissionEntryScene(accessOption)}, PlayedAsNormalLevel,
       {"loginDays", loginDays}, {"totalBadge", totalBadgeNum}, OnlineDays, {"accessOption", Text(accessOption)}});
}

void BQAnalyReport::PutBadgeFavorite(int newlyClaimed, int switchFromId, const QString& switchFromName, int switchToId,
                                     const QString& switchToName, int totalBadgeNumber) {
  bq::Put("BadgeFavorite",
      {IdentityGroupFirst, NormalLevel, UserType,
       {"newlyClaimed", newlyClaimed}, {"switchFromId", switchFromId}, {"switchFromName", Text(switchFromName)},
       {"switchToId", switchToId}, {"SwitchToName", Text(switchToName)}, {"totalBadgeNumber", totalBadgeNumber}});
}

// curStage counts from zero and is sent counted from one: curStage 0 with totalStage 3 gives Stage
// 1 of 3. Callers must not add the one themselves.
void BQAnalyReport::PutBadgeRewardClaim(int loginDays, int achievementID, const QString& missionTitle,
                                        int totalBadgeNum, const QString& accessName, int badgePointNum,
                                        const QString& task, int leftBadgePoint, int curStage, int totalStage) {
  bq::Put("BadgeRewardClaim",
      {BadgePlayer, PlayedAsNormalLevel,
       {"loginDays", loginDays}, {"achievementID", achievementID}, {"missionTitle", Text(missionTitle)},
       {"totalBadge", totalBadgeNum}, BadgeWallet, {"AccessScene", Text(accessName)}, OnlineDays,
       {"BadgePoint", badgePointNum}, {"task", Text(task)}, {"leftBadgePoint", leftBadgePoint},
       {"totalStages", totalStage}, {"Stage", curStage + 1}});
}

// Takes its level columns from Place, where the claim row uses PlayedAsNormalLevel, so the two
// rows do not fill them in the same way. Stage is again curStage + 1.
void BQAnalyReport::PutBadgeProcessInGame(int achievementID, const QString& missionTitle, int missionPercent,
                                          const QString& task, int curStage, int totalStage) {
  bq::Put("BadgeProcessInGame",
      {BadgePlayer, Place,
       {"achievementID", achievementID}, {"missionTitle", Text(missionTitle)}, {"missionPercent", missionPercent},
       BadgeWallet, {"task", Text(task)}, {"totalStages", totalStage}, {"Stage", curStage + 1}});
}

// With seven ints in a row the compiler cannot catch a wrong order: each of the two point totals
// is followed by what is left of it, and crown stands between the pairs.
void BQAnalyReport::PutSeasonCrown(int seasonId, int rankId, int winPoint, int leftWinPoint, int crown, int peakPoint,
                                   int leftPeakPoint) {
  bq::Put("SeasonCrown",
      {IdentityGroupFirst, UserType,
       {"SeasonID", seasonId}, {"Rankid", rankId}, {"Winpoint", winPoint}, {"Leftwinpoint", leftWinPoint},
       {"Crown", crown}, {"Peakpoint", peakPoint}, {"Leftpeakpoint", leftPeakPoint}});
}

void BQAnalyReport::PutTournamentEnd(int champId, qint64 roomId, int rank, int score, const QString& type) {
  // champId goes out as "rankid", the final place as "rank" and the score as "star". Lookup inside
  // a member function tries the class first; the qualified bq::Version goes straight to the
  // column.
  bq::Put("TournamentEnd",
      {{"ABtest", DeviceFacts::Instance().userIDGroup}, UserId, bq::Version, UserType,
       {"rankid", champId}, {"roomid", roomId}, {"rank", rank}, {"star", score}, {"type", Text(type)}});
}

// A function that takes the row can stand in the list beside plain columns. This one replaces
// Place, so a page shown in endless mode carries no scene name.
void BQAnalyReport::PutPageshow(int pageaction, const QString& page, const QString& appRecommend) {
  bq::Put("Pageshow",
      {Identity, PlaceWithoutEndless, UserType,
       {"Pageaction", pageaction}, {"Page", Text(page)}, {"appRecommend", Text(appRecommend)}});
}
// clang-format on

}  // namespace zg
