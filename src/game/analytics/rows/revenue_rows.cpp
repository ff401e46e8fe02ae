// The rows of purchases and advertising.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/text.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/rows/row.h"
#include "game/analytics/rows/shared_columns.h"
#include "game/data/config_data.h"
#include "game/shop/ad_manager.h"

namespace zg {

using namespace bq;

namespace {

constexpr auto AdViewer = Group<PlaceLevelFirst, InstallDays, OnlineDays>;

/// The advertising SDK may tell any number at all.
int WholeEcpm(double ecpm) {
  constexpr double kLimit = std::numeric_limits<int>::max();
  return std::isnan(ecpm) ? 0 : static_cast<int>(std::clamp(ecpm, -kLimit, kLimit));
}

QString WithDecimalPoint(QString number) { return number.replace(',', '.'); }

}  // namespace

// clang-format off
void BQAnalyReport::PutBuyError(const QString& productID, int errorType) {
  Put("UserBuyError", {UserId, Version, {"buyItem", productID}, {"errorType", errorType}});
}

void BQAnalyReport::PutBattlePassBuy(const QString& buyType, const QString& productId) {
  Put("BattlePassBuy", {UserId, {"buyType", buyType}, UserType, {"productId", productId}, Version});
}

void BQAnalyReport::PutAd_video_complete(const QString& adsFrom, const QString& adsPlatform,
                                         const QString& adsPlacementId, double ecpm, const QString& newEcpm,
                                         const QString& videoId, int addCoin) {
  Put("ad_video_complete",
      {Identity, UserType, {"address", adsFrom}, AdViewer,
       {"leftCoin", PropCount(ConfigData::GOLD_ID) + addCoin}, LeftHint1, LeftShuffle, LeftHint2,
       {"adcount", ADManager::Instance().VideoWatchedToday()}, {"platform", adsPlatform},
       {"placementid", adsPlacementId}, ReportTime,
       {"ecpm", WholeEcpm(ecpm)}, {"ecpm_new", WithDecimalPoint(newEcpm)}, {"ecpm_real", ToText(ecpm)},
       {"videoId", videoId}});
}

void BQAnalyReport::PutAd_video_fail(const QString& adsFrom, const QString& adsPlatform, const QString& adsPlacementId,
                                     const QString& videoId) {
  Put("ad_video_fail",
      {Identity, UserType, {"address", adsFrom}, AdViewer, WalletHintFirst,
       {"adcount", ADManager::Instance().VideoWatchedToday()}, {"platform", adsPlatform},
       {"placementid", adsPlacementId}, ReportTime, {"videoId", videoId}});
}

void BQAnalyReport::PutAd_interstitial_complete(const QString& adsFrom, const QString& category,
                                                const QString& adsPlatform, const QString& adsPlacementId, double ecpm,
                                                const QString& newEcpm, const QString& videoId) {
  Put("ad_interstitial_complete",
      {Identity, UserType, {"address", adsFrom}, AdViewer, LeftCoin, LeftHint1, LeftShuffle,
       {"adcount", ADManager::Instance().InterShowedToday()}, {"platform", adsPlatform},
       {"placementid", adsPlacementId}, ReportTime, LeftHint2, {"category", category},
       {"ecpm", WholeEcpm(ecpm)}, {"ecpm_new", WithDecimalPoint(newEcpm)}, {"ecpm_real", ToText(ecpm)},
       {"videoId", videoId}});
}
// clang-format on

}  // namespace zg
