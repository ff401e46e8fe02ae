/*
 * Raw advertising messages go in at one end and the events the game hears are checked at the
 * other. Some tests hand a method name and a text straight to AdEvents::Receive or
 * AdEvents::Parse; others install a fake AdSdk through Service and go through ADUtil, so that
 * failures inside the library are covered too. The last test joins both halves by calling the
 * receiver that ADUtil::Connect gave to the library. The events are static and outlive each test,
 * so every handler added here is removed before the objects it captures are gone.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "game/shop/ads/ad_events.h"
#include "game/shop/ads/ad_util.h"
#include "platform/ads/ad_sdk.h"
#include "platform/service.h"

namespace zg::test {
namespace {

struct Heard {
  std::vector<QString> events;
};

// Subscribes a recorder to every event, and removes it again when it goes.
class Recorder {
 public:
  // Each handler drops the event's arguments and keeps a word, so the tests compare which events
  // fired and in what order. The number of auto parameters follows the event's own signature.
  Recorder() {
    AdEvents::OnVideoAdRewardedEvent.Add(this, "rec", [this](auto, auto, auto) { heard.push_back("rewarded"); });
    AdEvents::OnAdClosedEvent.Add(this, "rec", [this](auto, auto, auto) { heard.push_back("closed"); });
    AdEvents::OnInterstitialAdClosedEvent.Add(
        this, "rec", [this](auto, auto, auto, auto) { heard.push_back("interstitialClosed"); });
    AdEvents::OnAdDisplayedEvent.Add(this, "rec", [this](auto) { heard.push_back("displayed"); });
    AdEvents::OnInterstitialAdShownEvent.Add(this, "rec", [this](auto, auto, auto) { heard.push_back("shown"); });
    AdEvents::OnAdDisplayFailedEvent.Add(this, "rec", [this](auto, auto, auto, auto) { heard.push_back("failed"); });
  }
  // Remove finds a handler by the same owner and name that Add was given. One left behind would
  // write into a destroyed recorder at the next message, because the lambdas hold this.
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
  // The order inside expected counts, since whole vectors are compared: a displayed interstitial
  // must raise "displayed" before "shown".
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
    // A new recorder for each case starts with an empty list, and the previous one has already
    // unsubscribed at the end of its round.
    Recorder recorder;
    AdEvents::Receive(each.method, each.json);
    EXPECT_EQ(recorder.heard, each.expected) << each.method << " " << each.json;
  }
}

TEST(AdBridge, ParsesFieldsAndReadsBadValuesAsFalseOrZero) {
  // Every value is quoted text. "maybe" is no boolean and reads as false, "x" is no number and
  // reads as 0, while "12" becomes the number 12.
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
  // The count is compared with its starting value and not with zero, so subscribers from elsewhere
  // do not disturb the test.
  const std::size_t before = AdEvents::OnAdDisplayedEvent.Count();
  int calls = 0;
  AdEvents::OnAdDisplayedEvent.Add(&calls, "h", [&](auto) { ++calls; });
  // Same owner and same name as the line above, so one message must raise calls to 1, not 2, and a
  // single Remove later brings the count back.
  AdEvents::OnAdDisplayedEvent.Add(&calls, "h", [&](auto) { ++calls; });
  // The owner matches but the name does not, so the handler must survive this and still hear the
  // next message.
  AdEvents::OnAdDisplayedEvent.Remove(&calls, "other");
  AdEvents::Receive("onAdDisplayed", R"({"adType":"rewardVideo"})");
  EXPECT_EQ(calls, 1);
  AdEvents::OnAdDisplayedEvent.Remove(&calls, "h");
  EXPECT_EQ(AdEvents::OnAdDisplayedEvent.Count(), before);
}

// A library that answers readiness with 2, fails its eCPM and its interstitial, and keeps what it was given.
class OddLibrary final : public AdSdk {
 public:
  void SetReceiver(Owner /*owner*/, Receiver receiver) override { receiver_ = std::move(receiver); }
  void InitAdLib(const std::map<QString, QString>& info, const QString& /*attribution*/) override { info_ = info; }
  void ShowRewardVideo() override {}
  void ShowInterstitial() override { throw std::runtime_error("no activity"); }
  void ShowBanner() override {}
  void HideBanner() override {}
  // The test expects 2 to read as not ready, so an answer that is merely nonzero is not enough.
  int IsRewardVideoReady() override { return 2; }
  int IsInterstitialReady() override { throw std::runtime_error("no instance"); }
  double GetCurrentRewardVideoEcpmDouble() override { throw std::runtime_error("no method"); }
  double GetCurrentInterstitialEcpmDouble() override { return 4.5; }

  Receiver receiver_;
  std::map<QString, QString> info_;
};

TEST(AdBridge, ACallThatFailsOrAnswersOddlyReadsAsNotReadyAndNeverReachesTheCaller) {
  auto owned = std::make_unique<OddLibrary>();
  // The reference is taken before the pointer is moved away. Moving a unique_ptr does not move the
  // object, so it stays valid while the service holds the library.
  OddLibrary& library = *owned;
  const Service<AdSdk> installed(std::move(owned));
  EXPECT_FALSE(ADUtil::IsRewardVideoReady());
  EXPECT_FALSE(ADUtil::IsInterstitialReady());
  // The reward video's eCPM call throws and reads as 0; the interstitial's 4.5 comes through
  // unchanged.
  EXPECT_EQ(ADUtil::FetchVideoAdEcpmDouble(), 0);
  EXPECT_EQ(ADUtil::FetchInterAdEcpmDouble(), 4.5);
  EXPECT_NO_THROW(ADUtil::ShowInterstitial());
  ADUtil::InitAdlib({{"facebook_id", ""}, {"stage", "40012"}}, "");
  EXPECT_EQ(library.info_, (std::map<QString, QString>{{"facebook_id", "unknown"}, {"stage", "40012"}}));
}

// The host's plain notes carry the network's name, not JSON: an opened interstitial counts as displayed, the others
// raise nothing.
TEST(AdBridge, AnOpenedInterstitialNoteCountsAsItsDisplayAndOtherNotesRaiseNothing) {
  auto owned = std::make_unique<OddLibrary>();
  OddLibrary& library = *owned;
  const Service<AdSdk> installed(std::move(owned));
  const Mortal game;
  ADUtil::Connect(&game);
  ASSERT_TRUE(library.receiver_);

  Recorder recorder;
  QString shownOn;
  // Recorder ignores arguments, so a second handler under its own owner and name catches the
  // platform, which must be the note's plain text.
  AdEvents::OnInterstitialAdShownEvent.Add(
      &shownOn, "platform", [&](auto /*type*/, const QString& platform, auto /*id*/) { shownOn = platform; });
  for (const char* note : {"OnInterstitialAdClosed", "OnRewardVideoAdOpened", "OnRewardVideoAdClosed",
                           "OnRewardVideoAdUserEarnedReward", "OnRewardedAdFailedToShow"}) {
    library.receiver_(note, "admob");
  }
  EXPECT_TRUE(recorder.heard.empty());
  library.receiver_("OnInterstitialAdOpened", "admob");
  EXPECT_EQ(recorder.heard, (std::vector<QString>{"displayed", "shown"}));
  EXPECT_EQ(shownOn, "admob");
  // This handler writes to a local variable and has no destructor to remove it, so it is taken off
  // by hand.
  AdEvents::OnInterstitialAdShownEvent.Remove(&shownOn, "platform");

  // The same receiver also takes messages with JSON. Only the last entry is checked, because the
  // list still holds the two from the opened note.
  library.receiver_("onAdClosed", R"({"adType":"interstitial"})");
  EXPECT_EQ(recorder.heard.back(), "interstitialClosed");
}

}  // namespace
}  // namespace zg::test
