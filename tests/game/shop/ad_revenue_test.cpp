#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/data/u_player_prefs.h"
#include "game/shop/ad_manager.h"
#include "game/shop/ads/ad_events.h"
#include "support/reports.h"

namespace zg::test {
namespace {

// As the advertising library reports a rewarded video that paid.
void VideoPaid() { AdEvents::Receive("onUserEarnedReward", R"({"adType":"rewardVideo","platform":"p","id":"1"})"); }

long Count(const QStringList& events, const QString& name) { return std::ranges::count(events, name); }

TEST(AdRevenue, EachTargetsSumSendsAnEventPerWholeTargetAndKeepsTheRest) {
  GameDriver game(PlayerAtLevel(20));
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
  const QStringList before = FirebaseEvents();
  game.GetStandIns().ads->SetEcpm(45, 0);
  VideoPaid();
  game.Step();
  const QStringList after = FirebaseEvents();
  EXPECT_EQ(Count(after, "ad_revenue_20") - Count(before, "ad_revenue_20"), 2);
  EXPECT_DOUBLE_EQ(UPlayerPrefs::GetString("DoubleEcpmLoopSum20").toDouble(), 5);
  EXPECT_DOUBLE_EQ(UPlayerPrefs::GetString("DoubleEcpmLoopSum100").toDouble(), 45);

  // A stored sum with a decimal comma is read as it was meant.
  UPlayerPrefs::SetString("DoubleEcpmLoopSum100", "85,5");
  const QStringList facebook = FacebookEvents();
  VideoPaid();
  game.Step();
  EXPECT_EQ(Count(FirebaseEvents(), "ad_revenue_100") - Count(after, "ad_revenue_100"), 1);
  EXPECT_DOUBLE_EQ(UPlayerPrefs::GetString("DoubleEcpmLoopSum100").toDouble(), 30.5);
  EXPECT_GT(FacebookEvents().size(), facebook.size());

  // An eCPM of a thousand or more is a fault of the network, and counts nowhere.
  game.GetStandIns().ads->SetEcpm(1000, 0);
  VideoPaid();
  EXPECT_DOUBLE_EQ(UPlayerPrefs::GetString("DoubleEcpmLoopSum100").toDouble(), 30.5);
}

// The eCPM text of the advertising rows is the whole figure, as exact as the number beside it; 0 has its fallback.
TEST(AdRevenue, TheRowOfAWatchedAdvertisementCarriesItsWholeEcpm) {
  GameDriver game(PlayerAtLevel(20));
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
  struct Case {
    double ecpm;
    const char* text;
  };
  for (const auto& [ecpm, text] :
       std::vector<Case>{{12.3456789, "12.3456789"}, {0.000123456789, "0.000123456789"}, {0, nullptr}}) {
    SCOPED_TRACE(ecpm);
    game.GetStandIns().ads->SetEcpm(ecpm, ecpm);
    VideoPaid();
    const Json video = LastReportedRow(game, "ad_video_complete");
    EXPECT_EQ(video["ecpm_new"], text ? text : "3.3");
    EXPECT_EQ(video["address"], "AdIcon");
    AdEvents::Receive("onAdClosed", R"({"adType":"interstitial","platform":"p","id":"2"})");
    const Json inter = LastReportedRow(game, "ad_interstitial_complete");
    EXPECT_EQ(inter["ecpm_new"], text ? text : "3.5");
    EXPECT_EQ(inter["address"], "level_pass");
  }
}

}  // namespace
}  // namespace zg::test
