/*
 * Sends an event the first time its point is asked for, and remembers that in one stored text with
 * a letter per point.
 */
#include "game/analytics/first_report_utility.h"

#include <array>

#include "game/analytics/statistics_utils.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

constexpr auto kFlagsKey = "FirstReportConfig";
constexpr auto kNothingReported = "aaaaaaaaaaaaa";
constexpr QChar kOpen = u'a';
constexpr QChar kReported = u'b';
constexpr std::array kPointNames{"zq_offer_first"};

}  // namespace

bool FirstReportUtility::FirstReportPoint(FirstReport point) {
  const int index = static_cast<int>(point);
  QString flags = UPlayerPrefs::GetString(kFlagsKey, kNothingReported);
  // A point beyond the end of the stored text is treated like a reported one: nothing is sent.
  if (index >= flags.size() || flags[index] != kOpen) return false;

  StatisticsUtils::Instance().LogCustomEvent(kPointNames.at(index));
  flags[index] = kReported;
  UPlayerPrefs::SetString(kFlagsKey, flags);
  return true;
}

}  // namespace zg
