// PENDING(analytics)
#include "game/analytics/appsflyer_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/first_report_utility.h"
#include "game/analytics/level_analy_data.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/player_tag_on_line_data.h"
#include "game/analytics/statistics_utils.h"
#include "game/analytics/user_type_manager.h"
#include "game/analytics/vld_sdk_manager.h"

namespace zg {

// An empty body lets callers compile and link while the call does nothing, so they need no switch
// around their reporting. A program may hold one definition of each member, so a source that
// defines PutLevelEnter() with a body, as play_rows.cpp does, cannot be linked beside this one.
void BQAnalyReport::LoadData() {}
void BQAnalyReport::ReportException(const QString&, const QString&) {}
void BQAnalyReport::PutLevelEnter(const QString&) {}
// The arguments are still evaluated at the call. One that calls BoardFacts::TakeSlowestAnswer()
// therefore still takes an answer out of the board's record, though no row is sent.
void BQAnalyReport::PutLevelPass(bool, int, int, int, AnswerTime, AnswerTime, AnswerTime, const QString&) {}
void BQAnalyReport::PutWordSwipe(const QString&, const QString&, const QString&) {}
void BQAnalyReport::PutHintConsumeNew(const QString&, int, int, int, const QString&, const QString&, const QString&) {}
void BQAnalyReport::PutCoinConsumeNew(const QString&, int) {}
void BQAnalyReport::PutLevelError() {}
void BQAnalyReport::PutMotivationalWord(int) {}
void BQAnalyReport::PutBlackSpot(const QString&) {}
void BQAnalyReport::PutTestData(int, int, int, int, const QString&, int) {}
void BQAnalyReport::PutGetreward_new(const BQGetRewardReportData&) {}
void BQAnalyReport::PutPropConsume(int, int, int, int) {}
void BQAnalyReport::PutSoloReward(int, int, int, int) {}
void BQAnalyReport::PutThemeSwitch(bool, const QString&, const QString&, int, int, const QString&) {}
void BQAnalyReport::PutBadgeMissionEntry(int, int, const QString&) {}
void BQAnalyReport::PutBadgeFavorite(int, int, const QString&, int, const QString&, int) {}
void BQAnalyReport::PutBadgeRewardClaim(int, int, const QString&, int, const QString&, int, const QString&, int, int,
                                        int) {}
void BQAnalyReport::PutBadgeProcessInGame(int, const QString&, int, const QString&, int, int) {}
void BQAnalyReport::PutSeasonCrown(int, int, int, int, int, int, int) {}
void BQAnalyReport::PutTournamentEnd(int, qint64, int, int, const QString&) {}
void BQAnalyReport::PutPageshow(int, const QString&, const QString&) {}
void BQAnalyReport::PutUserActiveNew() {}
void BQAnalyReport::PutUserTagChange(int) {}
void BQAnalyReport::PutBaseData() {}
void BQAnalyReport::PutInitialValue() {}
void BQAnalyReport::PutFbBaseData() {}
void BQAnalyReport::PutOverwriteUseData(bool, const BQCloudCopyData&) {}
void BQAnalyReport::PutAppleAccountDelete(const QString&, const QString&, const QString&, const QString&) {}
void BQAnalyReport::PutBuyError(const QString&, int) {}
void BQAnalyReport::PutBattlePassBuy(const QString&, const QString&) {}
void BQAnalyReport::PutAd_video_complete(const QString&, const QString&, const QString&, double, const QString&,
                                         const QString&, int) {}
void BQAnalyReport::PutAd_video_fail(const QString&, const QString&, const QString&, const QString&) {}
void BQAnalyReport::PutAd_interstitial_complete(const QString&, const QString&, const QString&, const QString&, double,
                                                const QString&, const QString&) {}
void LevelAnalyData::EntryLevel() {}
void LevelAnalyData::FinishedLevel(bool, bool) {}
void LevelAnalyData::NoMoney() {}
void LevelAnalyData::UseHint1() {}
void LevelAnalyData::UseHint2() {}
void LevelAnalyData::UseShuffle() {}
void LevelAnalyData::SlideRightWord() {}
void LevelAnalyData::SlideWrongWord() {}
// The count comes in by reference and is left as it was, so a caller that reads it afterwards sees
// its own earlier value.
void LevelAnalyData::CountProp(int&, int) {}
void StatisticsUtils::Init() {}
void StatisticsUtils::StartTrack() {}
void StatisticsUtils::OnFocusChanged(bool) {}
void StatisticsUtils::OnTimer(int) {}
void StatisticsUtils::OnFinshedLevel(int) {}
void StatisticsUtils::OnBuyDaily(const QString&) {}
void StatisticsUtils::FinishedWatchRewardVideo() {}
void StatisticsUtils::FinishedWatchInterVideo() {}
void StatisticsUtils::LogCustomEvent(const QString&, const EventParams&) {}
void StatisticsUtils::LogAppEvent(const QString&) {}
// The one-argument form does not forward to this one, so giving one overload a body leaves the
// other silent.
void StatisticsUtils::LogAppEvent(const QString&, const EventParams&) {}
void StatisticsUtils::LogCustomEventForNewUser(const QString&, const EventParams&) {}
void StatisticsUtils::LogCustomEventToFB(const QString&, const EventParams&) {}
void StatisticsUtils::LogCustomEventToFB(const QString&, float, const EventParams&) {}
void StatisticsUtils::LogPurchaseToFB(float, const QString&) {}
void StatisticsUtils::LogEventToFirebase(const QString&, const QString&) {}
void StatisticsUtils::LogCustomEventToAppsFlyer(const QString&) {}
void VLDSdkManager::Init() {}
void VLDSdkManager::LogLogin(const QString&, const QString&, const QString&, qint64, qint64, const EventParams&) {}
void VLDSdkManager::LogCustom(const QString&, const QString&, const EventParams&) {}
void VLDSdkManager::SendAttributeData(const QString&) {}
void AppsflyerManager::Init() {}
void AppsflyerManager::OnConversionDataSuccess(const QString&) {}
// Loads nothing and adds no listener, so with these bodies the containers stay empty:
// PlayerHasPay() gives false and GetPlayerLoginDays() gives 0.
void PlayerBehaiverData::Init() {}
void PlayerBehaiverData::PlayerLogin() {}
void PlayerBehaiverData::SyncFirebaseData(const std::vector<PlayerPayData>&) {}
void UserTypeManager::Init() {}
// The requested tag is not stored; GetUserTag() below gives its constant whatever was asked for.
void UserTypeManager::ChangeType(PlayerTag, bool) {}
void UserTypeManager::OnMaxMainLevelChange() {}
BQGetRewardReportData::BQGetRewardReportData(PropFrom) {}
void BQGetRewardReportData::AddProp(int, int) {}
// A default given outside the class body is compiled in this source alone, so other sources that
// create or destroy a manager need this one linked.
UserTypeManager::UserTypeManager() = default;
UserTypeManager::~UserTypeManager() = default;
// Code that branches on the tag takes its campaign path for every player. The number is 1002, not
// the 999 of unknown, so it cannot be told from a real campaign player.
PlayerTag UserTypeManager::GetUserTag() const { return PlayerTag::campaign; }
// Gives a value-initialised record and stores none, so the purchase shows in neither
// UserPayDatas() nor PlayerCost().
PlayerPayData PlayerBehaiverData::UserBuy(const QString&, int) { return {}; }
int PlayerBehaiverData::PlayerCost() const { return 0; }
// False for every point, on the first call and on later ones alike, as nothing is remembered.
bool FirstReportUtility::FirstReportPoint(FirstReport) { return false; }
// Gives the built-in thresholds from the member initialisers. The stored record is not read and
// SubVipLevel() is not called, so userPayTags stays as it is.
PlayerTagOnLineData PlayerTagOnLineData::Load() { return {}; }
// The callback is destroyed uncalled, so work that waits in it for a server record does not run.
void PlayerTagOnLineData::LoadOnLineData(std::function<void(const PlayerTagOnLineData&)>) {}
// A loop over the bands runs zero times, so code that looks for the band of a total must cope with
// finding none.
std::vector<PlayerTagOnLineData::PayBand> PlayerTagOnLineData::UserPayTags() const { return {}; }

}  // namespace zg
