#include <gmock/gmock.h>

#include "game/shop/ads/ad_events.h"

namespace zg::test {
namespace {

struct Heard {
  std::vector<QString> events;
};

// Subscribes a recorder to every event, and removes it again when it goes.
class Recorder {
 public:
  Recorder() {
    AdEvents::OnVideoAdRewardedEvent.Add(this, "rec", [this](auto, auto, auto) { heard.push_back("rewarded"); });
    AdEvents::OnAdClosedEvent.Add(this, "rec", [this](auto, auto, auto) { heard.push_back("closed"); });
    AdEvents::OnInterstitialAdClosedEvent.Add(
        this, "rec", [this](auto, auto, auto, auto) { heard.push_back("interstitialClosed"); });
    AdEvents::OnAdDisplayedEvent.Add(this, "rec", [this](auto) { heard.push_back("displayed"); });
    AdEvents::OnInterstitialAdShownEvent.Add(this, "rec", [this](auto, auto, auto) { heard.push_back("shown"); });
    AdEvents::OnAdDisplayFailedEvent.Add(this, "rec", [this](auto, auto, auto, auto) { heard.push_back("failed"); });
  }
  ~Recorder() {
    AdEvents::OnVideoAdRewardedEvent.Remove(this, "rec");
    AdEvents::OnAdClosedEvent.Remove(this, "rec");
    AdEvents::OnInterstitialAdClosedEvent.Remove(this, "rec");
    AdEvents::OnAdDisplayedEvent.Remove(this, "rec");
    AdEvents::OnInterstitialAdShownEvent.Remove(this, "rec");
    AdEvents::OnAdDisplayFailedEvent.Remove(this, "rec");
  }
  std::vector<QString> heard;
};

TEST(AdBridge, EachMessageRaisesOnlyItsOwnEvents) {
  struct Case {
    const char* method;
    const char* json;
    std::vector<QString> expected;
  };
  const std::vector<Case> cases = {
      {"onUserEarnedReward", R"({"adType":"rewardVideo","platform":"p","id":"7"})", {"rewarded"}},
      {"onAdClosed", R"({"adType":"rewardVideo"})", {"closed"}},
      {"onAdClosed", R"({"adType":"interstitial"})", {"interstitialClosed"}},
      {"onAdClosed", R"({"adType":"banner"})", {}},
      {"onAdClosed", "", {}},  // an empty text gives an empty type
      {"onAdDisplayed", R"({"adType":"rewardVideo"})", {"displayed"}},
      {"onAdDisplayed", R"({"adType":"interstitial"})", {"displayed", "shown"}},
      {"onAdFailedToDisplay", R"({"adType":"rewardVideo"})", {"failed"}},
      {"onAdClosed", "not json", {}},
      {"onAdClosed", "[1,2]", {}},
  };
  for (const Case& each : cases) {
    Recorder recorder;
    AdEvents::Receive(each.method, each.json);
    EXPECT_EQ(recorder.heard, each.expected) << each.method << " " << each.json;
  }
}

TEST(AdBridge, ParsesFieldsAndReadsBadValuesAsFalseOrZero) {
  const auto param =
      AdEvents::Parse(R"({"callback_result":"maybe","available":"true","platform":"net","id":"a","videoId":"v",)"
                      R"("error_code":"x","placement_id":"1","placement_name":"n","placement_reward_amount":"12"})");
  ASSERT_TRUE(param);
  EXPECT_FALSE(param->callbackResult);
  EXPECT_TRUE(param->available);
  EXPECT_EQ(param->platform, "net");
  ASSERT_TRUE(param->error);
  EXPECT_EQ(param->error->code, 0);
  ASSERT_TRUE(param->placement);
  EXPECT_EQ(param->placement->rewardAmount, 12);
  EXPECT_EQ(param->placement->placementName, "n");

  const auto empty = AdEvents::Parse("");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->callbackResult);
  EXPECT_FALSE(empty->error);
}

TEST(AdBridge, AHandlerIsSubscribedOnceAndRemovingAnAbsentOneChangesNothing) {
  const std::size_t before = AdEvents::OnAdDisplayedEvent.Count();
  int calls = 0;
  AdEvents::OnAdDisplayedEvent.Add(&calls, "h", [&](auto) { ++calls; });
  AdEvents::OnAdDisplayedEvent.Add(&calls, "h", [&](auto) { ++calls; });
  AdEvents::OnAdDisplayedEvent.Remove(&calls, "other");
  AdEvents::Receive("onAdDisplayed", R"({"adType":"rewardVideo"})");
  EXPECT_EQ(calls, 1);
  AdEvents::OnAdDisplayedEvent.Remove(&calls, "h");
  EXPECT_EQ(AdEvents::OnAdDisplayedEvent.Count(), before);
}

}  // namespace
}  // namespace zg::test
