#include <gmock/gmock.h>

#include <QImage>
#include <QTemporaryDir>

#include "app/stand_ins.h"
#include "backend/operator/operator.h"
#include "backend/server.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/player_tag.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/g_application.h"
#include "game/core/game_manager.h"
#include "game/core/game_tools.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/level/guide/guide_manager.h"
#include "game/start/init_tasks.h"
#include "game/ui/messages/toast.h"
#include "platform/host/desktop_host.h"
#include "platform/journal.h"
#include "support/game_driver.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::ElementsAre;

// Looks the node up afresh at each call. Callers that wait pass it inside a lambda, because a node
// fetched too early would stay empty when the panel appears later.
Node OnLaunchScreen(const QString& path) { return Scene::Root().Find("Game/LaunchScreen/UICanvas/" + path); }

// Gives the links in the order of opening, repeats included, so a comparison with ElementsAre also
// fails on a link opened twice.
QStringList OpenedLinks() {
  QStringList links;
  for (const Json& entry : Journal::Read(DesktopHost::kLinks)) links << JsonText(entry, "url");
  return links;
}

TEST(Launch, ANewPlayerAcceptsThePrivacyNoticeOnceAndLandsInTheFirstLevel) {
  GameDriver game({.stopAtLaunchScreen = true});
  game.TapWhenReady([] { return OnLaunchScreen("UIPrivacyNotice/Panel/Terms"); });
  game.TapWhenReady([] { return OnLaunchScreen("UIPrivacyNotice/Panel/Privacy"); });
  game.Advance(3);
  EXPECT_THAT(OpenedLinks(), ElementsAre(ConfigData::TERMS_OF_SERVICE_URL_S(), ConfigData::PRIVACY_POLICY_URL_S()));
  // Reading the two texts is no consent: three seconds later the start still waits.
  EXPECT_FALSE(DataManager::HasPlayer());

  const Slider bar = OnLaunchScreen("Progress");
  // The bar rests at about 0.092 while the question is open.
  EXPECT_NEAR(bar.GetValue(), 4.5 / 49, 0.001);
  game.Tap(OnLaunchScreen("UIPrivacyNotice/Panel/Enter"));
  std::vector<float> shown;
  // Takes one value a frame until the bar's node is destroyed, which turns the handle false. The
  // limit of 600 frames lets a start that hangs fail at the next check instead of looping forever.
  for (; bar && shown.size() < 600; game.Step()) shown.push_back(bar.GetValue());
  EXPECT_FALSE(bar);
  // The start has to spread over at least as many frames as it has tasks, so that the bar can be
  // seen to move.
  EXPECT_GE(shown.size(), InitTasks().size());
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  game.WaitForPage("UIGameMenu");
  EXPECT_EQ(CommonMethod::GetCurrentLevelNumber(), 1);

  game.Quit();
  game.Start();
  // Nobody taps Enter this time, so the wait only succeeds if the earlier answer was kept across
  // the quit.
  game.WaitUntil(GApplication::Initialized, "a start without a question");
}

// The pixels of the toast's ink-coloured pill.
int InkPixels(GameDriver& game) {
  const QTemporaryDir folder;
  game.SavePicture(folder.filePath("screen.png"));
  const QImage picture(folder.filePath("screen.png"));
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    // Only the exact colour counts, so blended edges are left out. A picture that could not be
    // read has no size and gives 0.
    for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == qRgb(0x3B, 0x2F, 0x4A) ? 1 : 0;
  }
  return count;
}

TEST(Launch, APrivacyLinkThatCannotOpenSaysSoOnTheLaunchScreen) {
  GameDriver game({.stopAtLaunchScreen = true});
  game.GetStandIns().host->SetWithoutPrograms(true);
  game.WaitUntil([] { return OnLaunchScreen("UIPrivacyNotice/Panel/Terms").IsActiveInHierarchy(); },
                 "the privacy notice");
  game.Advance(1);
  // The launch screen may hold pixels of this colour itself, so only the increase after the tap
  // tells anything. The text check alone would not show whether the toast is hidden behind the
  // screen.
  const int before = InkPixels(game);
  game.Tap(OnLaunchScreen("UIPrivacyNotice/Panel/Terms"));
  game.Advance(0.6);
  EXPECT_TRUE(GameDriver::Shows(QString(NativeBridge::kLinkFailed)));
  EXPECT_GT(InkPixels(game), before + 5000) << "the toast is drawn over the launch screen";

  // The toast of the pages takes over once the panel is gone.
  game.GetStandIns().host->SetWithoutPrograms(false);
  game.Tap(OnLaunchScreen("UIPrivacyNotice/Panel/Enter"));
  game.WaitForPage("UIGameMenu");
  Toast::Instance().ShowMessage("Hallo");
  game.Step();
  EXPECT_TRUE(GameDriver::Shows("Hallo"));
}

TEST(Launch, AnAnnouncementHoldsTheStartUntilItIsDismissed) {
  GameDriver game({.state = PlayerAtLevel(5), .stopAtLaunchScreen = true});
  game.Operator().Announce("Neue <b>Level</b>!");
  game.Advance(3);
  EXPECT_TRUE(game.Shows("Neue <b>Level</b>!"));
  EXPECT_FALSE(DataManager::HasPlayer());

  game.Tap(OnLaunchScreen("UINotice/Panel/Button"));
  game.FinishLaunch();
  game.WaitForPage("UIHomePage");
}

TEST(Launch, ADemandedUpdateOnlyLeadsToTheStore) {
  GameDriver game({.stopAtLaunchScreen = true});
  game.Operator().Announce("Neue Level!");
  game.Operator().RequireVersion("99.0.0");
  game.TapWhenReady([] { return OnLaunchScreen("UINotice/Panel/Button"); });
  // Time passes after the tap to show that the visit to the store does not let the start go on.
  // The demand also displaces the announcement made before it.
  game.Advance(3);
  EXPECT_THAT(OpenedLinks(), ElementsAre(ConfigData::GoogleStoreURL()));
  EXPECT_TRUE(game.Shows("Aktualisieren"));
  EXPECT_FALSE(game.Shows("Neue Level!"));
  EXPECT_FALSE(DataManager::HasPlayer());
}

using LaunchWithABadServer = testing::TestWithParam<backend::Fault>;

TEST_P(LaunchWithABadServer, EndsOnTheDevicesClockAndAnnouncesItOnce) {
  GameDriver game({.state = PlayerAtLevel(5), .stopAtLaunchScreen = true});
  game.Backend().faults().Set(GetParam());
  // Three days ahead, the device's clock differs clearly from the server's, so the last check can
  // tell which of the two the game ended up with.
  DeviceClock::Set(DeviceClock::UtcNow().addDays(3));
  // Holds one entry for each time the event fires, saying whether the start had finished by then.
  // A single true means once, and not too early.
  std::vector<bool> announced;
  EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, &game,
                                    [&] { announced.push_back(GApplication::Initialized()); });
  game.FinishLaunch();
  game.WaitForPage("UIHomePage");
  // Leaves time for a late second announcement to show up in the list.
  game.Advance(6);
  EXPECT_THAT(announced, ElementsAre(true));
  EXPECT_NEAR(GameManager::Instance().ServerTime().secsTo(DeviceClock::UtcNow()), 0, 1);
}

INSTANTIATE_TEST_SUITE_P(Launch, LaunchWithABadServer,
                         testing::Values(backend::Fault::Silent, backend::Fault::ServerError, backend::Fault::Garbage,
                                         backend::Fault::EmptyObject));

TEST(Launch, WorksOffline) {
  GameDriver game({.offline = true});
  // There is no saved state, so the first page is the one a new player gets, not the home page.
  game.WaitForPage("UIGameMenu");
}

TEST(Launch, TheServerClockIgnoresTheDevicesDate) {
  GameDriver game({.stopAtLaunchScreen = true});
  DeviceClock::Set(game.Options().date.addYears(1));
  game.FinishLaunch();
  GameManager& clock = GameManager::Instance();
  EXPECT_EQ(clock.ServerTime().date(), game.Options().date.date());

  // From here on no answer from the server can replace the time that is set by hand below.
  game.SetOffline(true);
  // The argument is in milliseconds, and the 999 are cut off, not rounded up. After 10.5 s the
  // stamp is unchanged while the running clock gives 1'700'000'010; had the 0.999 s been kept, it
  // would be 11 s on.
  clock.UpdateTimeStamp(1'700'000'000'999);
  Time::Pass(10.5);
  EXPECT_EQ(clock.SevertimeStamp(), 1'700'000'000);
  EXPECT_EQ(clock.ServerSeconds(), 1'700'000'010);
}

TEST(Launch, AStepThatThrowsIsLoggedAndCountsAsDone) {
  StageDriver driver;
  const InitTask broken{[] { throw std::runtime_error("broken step"); }};
  bool wentOn = false;
  // Step and pointer come in as parameters because a coroutine copies those into its own frame,
  // whereas captures would stay in the lambda object.
  const auto sequence = [](InitTask step, bool* done) -> Task {
    co_await step.Run();
    *done = true;
  };
  StartTask(&driver, sequence(broken, &wentOn));
  // Nothing in the step suspends, so the sequence has already run to its end when StartTask
  // returns.
  EXPECT_TRUE(wentOn);
  EXPECT_EQ(driver.TakeFaults().size(), 1);
}

// Leaving the game and coming back count from the launch screen on, before any manager has started; the end of the
// start-up is reported once.
TEST(Launch, ComingBackToTheLaunchScreenCountsAndTheStartIsReportedOnce) {
  GameDriver game({.state = PlayerAtLevel(5), .stopAtLaunchScreen = true});
  const auto comebacks = [] { return JsonInt(UPlayerPrefs::GetObject("EnterForegroundTick"), "times"); };
  // The saved state can bring a count of its own, so the test compares with this value.
  const int before = comebacks();
  game.Suspend(1);
  EXPECT_EQ(comebacks(), before + 1);
  const std::size_t starts = ReportedRows(game, "UserActiveNEW").size();  // those of the runs that made the state

  game.FinishLaunch();
  game.WaitForPage("UIHomePage");
  game.Advance(1);
  EXPECT_EQ(ReportedRows(game, "UserActiveNEW").size(), starts + 1);
}

// Every five seconds the game counts its time in front and the badges look for a new day.
TEST(Launch, OnceStartedTheTicksCountThePlayingTimeAndANewDayForTheBadges) {
  SavedState state = PlayerAtLevel(20).With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); });
  // The game starts 15 s before midnight UTC. The values to compare with have to be read before
  // the day changes, and the 20 s that follow then cross midnight and hold four ticks of 5 s.
  GameDriver game({.state = std::move(state), .date = QDateTime(QDate(2026, 4, 28), QTime(23, 59, 45), Qt::UTC)});
  game.WaitForPage("UIHomePage");
  AchivimentManager& badges = AchivimentManager::Instance();
  ASSERT_TRUE(badges.IsSuccessStartUp());
  const int days = badges.GetAchivimentLoginDays();
  const int seconds = UPlayerPrefs::GetInt("EnterForegroundTotal");

  game.Advance(20);
  EXPECT_EQ(UPlayerPrefs::GetInt("EnterForegroundTotal"), seconds + 20);
  EXPECT_EQ(badges.GetAchivimentLoginDays(), days + 1);
}

TEST(Launch, TheEnterGameEventTellsTheVersionTheSocialLoginTheSegmentAndTheLevel) {
  GameDriver game(PlayerAtLevel(5));
  game.WaitForPage("UIHomePage");
  // Logged by hand, so that the last event is this one. It is compared as text, which makes the
  // order of the fields count.
  GameManager::LogEnterGame();
  EXPECT_EQ(BiEvents().last(),
            Format(R"({"id":"user_active","name":"user_active","params":{"version":"{0}","fbLand":"0",)"
                   R"("userType":"{1}","normalLevel":"{2}"}})",
                   GameTools::Version(), PlayerTagName(UserTypeManager::Instance().GetUserTag()),
                   DataManager::Player().CurrentLevel));
}

TEST(Launch, WearsItsWinterLookOverTheTurnOfTheYear) {
  // The two January dates are neighbours and mark the exact end: the 6th still wears the look, the
  // 7th has lost it from 0:00 UTC.
  for (const auto& [day, winter] : {std::pair{QDate(2026, 11, 30), false},
                                    {QDate(2026, 12, 31), true},
                                    {QDate(2027, 1, 6), true},
                                    {QDate(2027, 1, 7), false}}) {
    // Each date gets a game of its own, as the date is an option of the start.
    const GameDriver game({.date = day.startOfDay(Qt::UTC), .stopAtLaunchScreen = true});
    EXPECT_EQ(Image(OnLaunchScreen("Background")).GetSprite() == Sprite::Load("UI/Launch/Winter"), winter)
        << day.toString().toStdString();
  }
}

}  // namespace
}  // namespace zg::test
