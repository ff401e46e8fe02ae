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

// A group is itself a column function, so groups nest: this one adds `levelNum`, `sceneName`,
// `installDays` and `onlinedays`, in that order.
constexpr auto AdViewer = Group<PlaceLevelFirst, InstallDays, OnlineDays>;

/// The advertising SDK may tell any number at all.
int WholeEcpm(double ecpm) {
  // The largest `int` is exact as a `double`, so a clamped value always fits the cast below.
  constexpr double kLimit = std::numeric_limits<int>::max();
  // NaN is handled first because `clamp` would let it through, and converting it to `int` is
  // undefined. The cast cuts towards zero: 12.9 becomes 12, and 1e12 becomes 2147483647.
  return std::isnan(ecpm) ? 0 : static_cast<int>(std::clamp(ecpm, -kLimit, kLimit));
}

// "1,25" becomes "1.25". A null text stays null, so `Text` still writes it as null.
QString WithDecimalPoint(QString number) { return number.replace(',', '.'); }

}  // namespace

// clang-format off
void BQAnalyReport::PutBuyError(const QString& productID, int errorType) {
  bq::Put("UserBuyError", {UserId, bq::Version, {"buyItem", Text(productID)}, {"errorType", errorType}});
}

void BQAnalyReport::PutBattlePassBuy(const QString& buyType, const QString& productId) {
  bq::Put("BattlePassBuy", {UserId, {"buyType", Text(buyType)}, UserType, {"productId", Text(productId)}, bq::Version});
}

void BQAnalyReport::PutAd_video_complete(const QString& adsFrom, const QString& adsPlatform,
                                         const QString& adsPlacementId, double ecpm, const QString& newEcpm,
                                         const QString& videoId, int addCoin) {
  // `leftCoin` is written by hand to include the reward: with 100 coins and an `addCoin` of 20 it
  // reports 120, while the wallet itself is not touched. The reward must therefore not be in the
  // wallet yet, or it counts twice. The price goes out three times: as a whole number, as the
  // caller's text with a decimal point, and as the text of the unrounded `ecpm`.
  bq::Put("ad_video_complete",
      {Identity, UserType, {"address", Text(adsFrom)}, AdViewer,
       {"leftCoin", PropCount(ConfigData::GOLD_ID) + addCoin}, LeftHint1, LeftShuffle, LeftHint2,
       {"adcount", ADManager::Instance().VideoWatchedToday()}, {"platform", Text(adsPlatform)},
       {"placementid", Text(adsPlacementId)}, ReportTime,
       {"ecpm", WholeEcpm(ecpm)}, {"ecpm_new", Text(WithDecimalPoint(newEcpm))}, {"ecpm_real", ToText(ecpm)},
       {"videoId", Text(videoId)}});
}

void BQAnalyReport::PutAd_video_fail(const QString& adsFrom, const QString& adsPlatform, const QString& adsPlacementId,
                                     const QString& videoId) {
  // No reward is added here, so the plain wallet group serves, and there are no price columns.
  bq::Put("ad_video_fail",
      {Identity, UserType, {"address", Text(adsFrom)}, AdViewer, WalletHintFirst,
       {"adcount", ADManager::Instance().VideoWatchedToday()}, {"platform", Text(adsPlatform)},
       {"placementid", Text(adsPlacementId)}, ReportTime, {"videoId", Text(videoId)}});
}

void BQAnalyReport::PutAd_interstitial_complete(const QString& adsFrom, const QString& category,
                                                const QString& adsPlatform, const QString& adsPlacementId, double ecpm,
                                                const QString& newEcpm, const QString& videoId) {
  // `adcount` counts today's interstitials here, not videos. The wallet columns are named singly
  // because `leftHint2` comes only after `reportTime`.
  bq::Put("ad_interstitial_complete",
      {Identity, UserType, {"address", Text(adsFrom)}, AdViewer, LeftCoin, LeftHint1, LeftShuffle,
       {"adcount", ADManager::Instance().InterShowedToday()}, {"platform", Text(adsPlatform)},
       {"placementid", Text(adsPlacementId)}, ReportTime, LeftHint2, {"category", Text(category)},
       {"ecpm", WholeEcpm(ecpm)}, {"ecpm_new", Text(WithDecimalPoint(newEcpm))}, {"ecpm_real", ToText(ecpm)},
       {"videoId", Text(videoId)}});
}
// clang-format on

}  // namespace zg
