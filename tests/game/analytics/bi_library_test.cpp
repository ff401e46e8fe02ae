#include <gmock/gmock.h>

#include <QDateTime>

#include "app/stand_ins.h"
#include "game/analytics/bi/bi_sdk.h"
#include "game/analytics/bi/channel_switch.h"
#include "game/analytics/bi/event_catalogue.h"
#include "game/analytics/bi/sdk_logger.h"
#include "game/analytics/bi/util.h"
#include "game/analytics/vld_sdk_manager.h"
#include "platform/data_sdk/journal_data_sdk.h"
#include "platform/journal.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using namespace zg::bi;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(BiEvents, AnEventWritesTheFieldsThatAreSetInTheirOrderAndThenItsParameters) {
  const auto custom = CustomEvent::Builder();
  // The name is set before the id, yet the id is written first: the order comes from the event,
  // not from the calls.
  custom->SetEventName("x").SetEventID("x");
  EXPECT_EQ(custom->Event().ToJson(), R"({"id":"x","name":"x"})");

  // The second "a" replaces the value but keeps its place, so "3" is written ahead of b. The time
  // below pads its 45 milliseconds to .045.
  custom->AddCustomParam("a", Json("1")).AddCustomParam("b", Json(2)).AddCustomParam("a", Json("3"));
  custom->AddCustomParam("am", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45)));
  EXPECT_EQ(custom->Event().ToJson(),
            R"({"id":"x","name":"x","params":{"a":"3","b":2,"am":"2024-03-05 14:07:09.045"}})");

  const auto login = LoginEvent::Builder();
  login->SetUserName("Jürgen\x7f\t").SetOutTime(0).SetCoinNum(0).SetInTime(1700000000);
  EXPECT_EQ(login->Event().ToJson(), R"({"intime":1700000000,"outtime":0,"name":"J\u00fcrgen\u007f\t","coinnum":0})");

  // The one field that is always written.
  EXPECT_EQ(CCPAEvent::Builder()->Event().ToJson(), R"({"isagree":false})");
  EXPECT_EQ(CCPAEvent::Builder()->SetIsAgree(true).Event().ToJson(), R"({"isagree":true})");
}

TEST(BiEvents, SetValueNamesAFieldOfTheEventAndItsType) {
  const auto level = LevelEvent::Builder();
  // Fields are named in their C++ spelling although the JSON keys are lower case. The value's type
  // must match too: the number 3 is accepted for PlayTimes, the text "3" throws.
  level->SetValue("PlayTimes", 3).SetValue("ABTest", QString("B"));
  EXPECT_EQ(level->Build().ToJson(), R"({"playtimes":3,"abtest":"B"})");
  EXPECT_THROW(level->SetValue("PlayTime", 3), std::invalid_argument);
  EXPECT_THROW(level->SetValue("PlayTimes", QString("3")), std::invalid_argument);
}

/// A builder with a setter of a type that no field has.
class OddBuilder;
class OddEvent final : public VLAEvent<OddBuilder> {
 public:
  std::optional<int> Count;
  [[nodiscard]] QString GetEventClass() const override { return "TrackOdd"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override {
    // Fields() returns a reference, so the list has to outlive the call; being static it is also
    // built just once.
    static const std::vector<Field> kFields = {FieldOf("Count", &OddEvent::Count)};
    return kFields;
  }
};
class OddBuilder final : public VLAEventBuilder<OddEvent, OddBuilder> {
 public:
  Setter<int> SetCount{this, "SetCount"};
  Setter<double> SetShare{this, "SetShare"};
};

TEST(BiEvents, ABuilderWithASetterOfAnUnknownTypeFailsToStart) {
  try {
    // Creating the builder is enough to throw. SetShare takes a double while Count is an int, and
    // no setter has been called yet.
    OddEvent::Builder();
    FAIL() << "no failure";
  } catch (const std::invalid_argument& failure) {
    EXPECT_STREQ(failure.what(), "不支持的打点字段类型");
  }
}

TEST(BiEvents, AChannelSwitchSharesTheMapOfItsBuilder) {
  EXPECT_EQ(ChannelSwitch::NewBuilder().build().ToJson(), "{}");
  ChannelSwitch::Builder builder = ChannelSwitch::NewBuilder();
  // The switch is built before removeAllChannel runs and still shows its effect. Removing writes
  // false for both channels; it does not empty the map, so the text differs from the "{}" of a new
  // switch.
  const ChannelSwitch channels = builder.appendChannel(AnalyticsChannel::appsflyer).build();
  EXPECT_EQ(channels.ToJson(), R"({"appsflyer":true})");
  builder.removeAllChannel();
  EXPECT_EQ(channels.ToJson(), R"({"appsflyer":false,"sensors":false})");
  EXPECT_FALSE(channels.IsChannelEnable(AnalyticsChannel::sensors));
  EXPECT_TRUE(ChannelSwitch::AllChannel().IsChannelEnable(AnalyticsChannel::sensors));
}

TEST(BiEvents, TheMapWriterTurnsTimesIntoTextInTheCallersMap) {
  // The caller's map is altered: its second entry holds a time before the call and JSON text after
  // it. A caller that still needs the time must keep its own copy. A null map gives empty text.
  ObjectMap map = {{"n", Json(1)}, {"t", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 45))}};
  EXPECT_EQ(Util::dic2json(&map), R"({"n":1,"t":"2024-03-05 14:07:09.045"})");
  EXPECT_EQ(std::get<Json>(map.at(1).second), Json("2024-03-05 14:07:09.045"));
  EXPECT_EQ(Util::dic2json(nullptr), "");
}

/// What the data SDK has been asked to do besides events, such as "init".
QStringList SdkCalls() {
  QStringList calls;
  // Repeated calls stay in the list, so count("init") tells how often the SDK was started.
  for (const Json& entry : Journal::Read(JournalDataSdk::kCalls)) calls << JsonText(entry, "call");
  return calls;
}

struct RestartedLibrary : testing::Test {
  // Members are initialised before this body runs, so the game has already started when Reset
  // takes the library back to its uninitialised state.
  RestartedLibrary() {
    BISdk::Reset();
    SDKLogger::logEnable = true;
  }
  // The flag is static and would otherwise stay on for the tests that follow.
  ~RestartedLibrary() override { SDKLogger::logEnable = false; }

  GameDriver game{PlayerAtLevel(3)};
};

TEST_F(RestartedLibrary, AKeyWithABlankInsideIsRefusedAndTheFirstEventStartsFromTheSettings) {
  const qsizetype starts = SdkCalls().count("init");
  // Sixteen characters, a blank and fifteen more make 32, as long as the accepted keys, so only
  // the blank sets this one apart.
  BISdk::Init("123456", "0123456789abcdef 123456789abcdef", "avst", /*isDebug=*/true);
  EXPECT_FALSE(BISdk::IsInitialized());
  EXPECT_EQ(SdkCalls().count("init"), starts);
  EXPECT_THAT(game.Errors().filter("Init param contains blank space"), SizeIs(1));

  // An event sent before Init logs the error, starts the library and is still delivered, with
  // exactly one more "init".
  BISdk::TrackCustomEvent("nach", "nach", {});
  EXPECT_TRUE(BISdk::IsInitialized());
  EXPECT_EQ(SdkCalls().count("init"), starts + 1);
  EXPECT_THAT(game.Errors().filter("BISdk not init, please call BISdk.Init at first"), SizeIs(1));
  EXPECT_EQ(BiEvents().last(), R"({"id":"nach","name":"nach"})");
}

TEST_F(RestartedLibrary, BlanksAtTheEndsReachTheSdkAndASecondStartDoesNothing) {
  // Only blanks inside a value are refused. Those at either end pass and arrive untrimmed.
  BISdk::Init(" 123456", "0123456789abcdef0123456789abcdef ", "avst", /*isDebug=*/false);
  ASSERT_TRUE(BISdk::IsInitialized());
  const DataSdk::Launch& launch = game.GetStandIns().dataSdk->LastLaunch();
  EXPECT_EQ(launch.appId, " 123456");
  EXPECT_EQ(launch.appKey, "0123456789abcdef0123456789abcdef ");
  EXPECT_EQ(launch.libraryVersion, "5.6.0");

  BISdk::Init("654321", "fedcba9876543210fedcba9876543210", "avst", /*isDebug=*/false);
  EXPECT_EQ(game.GetStandIns().dataSdk->LastLaunch().appId, " 123456");
}

TEST_F(RestartedLibrary, AMissingEventIsLoggedAndNothingIsSent) {
  BISdk::Init(false);
  // Set after Init, so the flag is on whatever Init did to it; the check on the error text reads
  // that log.
  SDKLogger::logEnable = true;
  const qsizetype sent = Journal::Read(JournalDataSdk::kEvents).size();
  BISdk::TrackEvent(nullptr);
  EXPECT_EQ(Journal::Read(JournalDataSdk::kEvents).size(), sent);
  EXPECT_THAT(game.Errors().filter("上报事件对象为null"), SizeIs(1));
}

TEST(BiLibrary, ALoginReachesTheSdkAsTrackLoginWithoutChannels) {
  GameDriver game(PlayerAtLevel(3));
  VLDSdkManager::Instance().LogLogin("in", "facebook", "Jana", 1781085600, 0);
  const Json last = Journal::Read(JournalDataSdk::kEvents).back();
  EXPECT_EQ(JsonText(last, "action"), "TrackLogin");
  EXPECT_EQ(JsonText(last, "json"),
            R"({"intime":1781085600,"outtime":0,"name":"Jana","channel":"facebook","type":"in","starnum":0,)"
            R"("coinnum":0,"diamondnum":0,"userlevel":"0","toplevelid":"0"})");
  // The same text that an untouched ChannelSwitch writes.
  EXPECT_EQ(JsonText(last, "channels"), "{}");
  // The game starts the library without its debug log.
  EXPECT_THAT(game.Errors().filter("[BI SDK]"), IsEmpty());
}

}  // namespace
}  // namespace zg::test
