#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_tasks.h"
#include "game/achievements/ui_medal.h"
#include "game/core/game_manager.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/gifts/ui_daily_reward.h"
#include "game/ui/page_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::Pair;

std::vector<DailyGiftConfig> Rows(std::initializer_list<int> weights) {
  std::vector<DailyGiftConfig> rows;
  int id = 1;
  for (const int weight : weights) rows.push_back({.id = id++, .Probability = weight});
  return rows;
}

/// Lets the login medal of the open page "DailyReward" play; true when it showed a new copy.
bool LetTheLoginMedalPlay(GameDriver& game) {
  const auto* page = GameDriver::Find("DailyReward").Get<UIDailyReward>();
  bool shown = false;
  for (int i = 0; i < 300 && page && page->IsRefreshing(); ++i) {
    if (GameDriver::IsOpen("UIBadgeShow") &&
        GameDriver::CanTap(GameDriver::Find("UIBadgeShow", "Panel/Panel/Button"))) {
      shown = true;
      game.Tap("UIBadgeShow", "Panel/Panel/Button");
    }
    game.Advance(0.1);
  }
  EXPECT_TRUE(page && !page->IsRefreshing());
  return shown;
}

/// Waits for the offer on the home page, lets the login medal play, and takes the gift from the first box.
void TakeTodaysGift(GameDriver& game, bool& medalShown) {
  game.WaitForPage("DailyReward");
  medalShown = LetTheLoginMedalPlay(game);
  game.Tap("DailyReward", "Panel/Gifts/Gift0");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimTextButton");
  game.WaitForPageClosed("DailyReward");
}

TEST(DailyGift, TheCycleOf30AndTheWeightedDraw) {
  EXPECT_THAT(UIDailyReward::DayOfCycle(1), Pair(1, false));
  EXPECT_THAT(UIDailyReward::DayOfCycle(30), Pair(30, false));
  EXPECT_THAT(UIDailyReward::DayOfCycle(31), Pair(1, true));
  EXPECT_THAT(UIDailyReward::DayOfCycle(61), Pair(1, true));
  EXPECT_THAT(UIDailyReward::DayOfCycle(60), Pair(30, true));

  // r runs from 0 to the sum of the weights less one, and each row takes as many of its values as it weighs.
  const std::vector<DailyGiftConfig> rows = Rows({0, 5, 5});
  const std::vector<std::pair<int, int>> draws = {{0, 2}, {4, 2}, {5, 3}, {9, 3}};
  for (const auto& [r, id] : draws) EXPECT_EQ(UIDailyReward::Draw(rows, r)->id, id) << r;
  EXPECT_EQ(UIDailyReward::Draw(Rows({1, 1}), 1)->id, 2) << "two equal weights share the draw";
  EXPECT_EQ(UIDailyReward::Draw(Rows({0, 0}), 0)->id, 1) << "without any weight the first row is given";
}

TEST(DailyGift, EveryDayOfBothCyclesHasGifts) {
  GameDriver game;
  for (int type = 0; type <= 1; ++type) {
    for (int day = 1; day <= 30; ++day) {
      EXPECT_FALSE(DataManager::Instance()
                       .SelectConfigArrayT<DailyGiftConfig>({{"days", "=", day}, {"Rewardtype", "=", type}})
                       .empty())
          << day << " " << type;
    }
  }
}

TEST(DailyGift, OneBoxAnOpeningGrantsTheGiftAndNotesTheDay) {
  GameDriver game(PlayerAtLevel(10));
  PlayerData& player = DataManager::Player();
  UPlayerPrefs::SetInt("TotalRegister", 31);
  game.OpenPage("DailyReward");
  LetTheLoginMedalPlay(game);
  std::map<int, int> before;
  for (const int id : {10010, 10011, 10013}) before[id] = player.GetPropCount(id);

  game.Tap("DailyReward", "Panel/Gifts/Gift2");
  EXPECT_FALSE(StageDriver::CanTap(GameDriver::Find("DailyReward", "Panel/Gifts/Gift0")));  // one gift an opening
  game.WaitForPage("GameReward");
  EXPECT_TRUE(GameDriver::Find("GameReward", "DoubleButton").IsActive());  // the gift may be doubled by a video
  game.Tap("GameReward", "ClaimTextButton");
  game.WaitForPageClosed("GameReward");
  int gained = 0;
  for (const auto& [id, count] : before) gained += player.GetPropCount(id) > count ? 1 : 0;
  EXPECT_EQ(gained, 1);  // one gift of the later cycle's first day
  EXPECT_EQ(UPlayerPrefs::GetInt("TotalRegister"), 32);
  EXPECT_EQ(UPlayerPrefs::GetInt("GiftIsGet"), 1);
  EXPECT_EQ(UPlayerPrefs::GetString("LastSignTime"), "06/10/2026");
  // The boxes that are left hold nothing more today, so the page goes with the reward.
  game.WaitForPageClosed("DailyReward");
}

TEST(DailyGift, TheHomePageOffersTheGiftOnceADayWithTheLoginMedalThatTheDaysEarned) {
  GameDriver game(PlayerAtLevel(10).Without("events"));
  const auto missions = []() -> AchivimentManager& { return AchivimentManager::Instance(); };  // made anew by a restart
  const int medalsBefore = missions().GetMedalCount(AchivimentManager::kLoginMedalId);
  bool medalShown = false;
  TakeTodaysGift(game, medalShown);
  // The first login day earns the login medal's first copy, which the page shows and claims.
  EXPECT_TRUE(medalShown);
  EXPECT_EQ(missions().GetMedalCount(AchivimentManager::kLoginMedalId), medalsBefore + 1);
  EXPECT_FALSE(missions().GetAchivimentLoginTask()->IsHaveUnclaimReward());
  EXPECT_EQ(UPlayerPrefs::GetInt("GiftIsGet"), 1);

  // A page over the home page closes: the home page refreshes, and today's gift is gone.
  game.Tap("UIHomePage", "ThemeButton");
  game.Tap("UITheme", "CloseButton");
  game.WaitForPageClosed("UITheme");
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("DailyReward"));

  // The next day the home page offers the next gift, and the second login day another copy of the medal.
  game.Restart(24 * 3600);
  medalShown = false;
  TakeTodaysGift(game, medalShown);
  EXPECT_TRUE(medalShown);
  EXPECT_EQ(missions().GetMedalCount(AchivimentManager::kLoginMedalId), medalsBefore + 2);
  EXPECT_EQ(UPlayerPrefs::GetInt("TotalRegister"), 3);
  EXPECT_EQ(UPlayerPrefs::GetString("LastSignTime"), "06/11/2026");

  // The medal waits for its next copy: its bar counts the days towards it, and it names that day.
  game.OpenPage("DailyReward");
  const Node medal = GameDriver::Find("DailyReward", "Panel/Medal");
  ASSERT_TRUE(medal.GetInChildren<UIMedal>());
  const AchivimentEndlessTask* login = missions().GetAchivimentLoginTask();
  const int next = login->GetNextRewardPos();
  EXPECT_TRUE(GameDriver::VisibleTexts(medal).contains(QString::number(next)));
  game.Advance(2);
  EXPECT_TRUE(GameDriver::VisibleTexts(GameDriver::Find("DailyReward", "Panel/Slider"))
                  .contains(QString("%1/%2").arg(login->GetMaxCompleteValue()).arg(next)));
}

// The page goes, and the home page's queue brings it back, in the moment between the tap and the reward page: the gift
// still comes, once, and the page that came back offers no boxes.
TEST(DailyGift, APageThatGoesBeforeItsRewardPageStillGivesTheGiftAndComesBackWithoutBoxes) {
  GameDriver game(PlayerAtLevel(10).Without("events"));
  PlayerData& player = DataManager::Player();
  game.WaitForPage("DailyReward");
  LetTheLoginMedalPlay(game);
  std::map<int, int> before;
  for (const int id : {10002, 10003, 10010, 10011, 10013}) before[id] = player.GetPropCount(id);

  game.Tap("DailyReward", "Panel/Gifts/Gift1");
  game.Advance(0.2);
  PageManager::Instance().BackToHomeUI();  // closes the pages over the home page
  game.WaitForPageClosed("DailyReward");
  game.OpenPage("DailyReward");
  for (const QString box : {"Gift0", "Gift1", "Gift2"})
    EXPECT_FALSE(Button(GameDriver::Find("DailyReward", "Panel/Gifts/" + box)).IsInteractable()) << box.toStdString();

  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimTextButton");
  game.WaitForPageClosed("GameReward");
  int gained = 0;
  for (const auto& [id, count] : before) gained += player.GetPropCount(id) > count ? 1 : 0;
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(UPlayerPrefs::GetInt("TotalRegister"), 2);
  game.WaitForPageClosed("DailyReward");

  // Nothing is left to credit at the next start.
  for (auto& [id, count] : before) count = player.GetPropCount(id);
  game.Restart();
  for (const auto& [id, count] : before) EXPECT_EQ(DataManager::Player().GetPropCount(id), count) << id;
}

TEST(DailyGift, ADayWithoutGiftsDoesNotUseTheGiftUp) {
  GameDriver game(PlayerAtLevel(10));
  UPlayerPrefs::SetInt("TotalRegister", 0);  // a day of the cycle that has no rows
  UPlayerPrefs::SetInt("GiftIsGet", 0);
  game.OpenPage("DailyReward");
  LetTheLoginMedalPlay(game);
  game.Tap("DailyReward", "Panel/Gifts/Gift1");
  game.Advance(1);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  EXPECT_EQ(UPlayerPrefs::GetInt("TotalRegister", 1), 0);
  EXPECT_EQ(UPlayerPrefs::GetInt("GiftIsGet"), 0);
}

}  // namespace
}  // namespace zg::test

#include "engine/base/clock.h"
#include "game/core/event_dispatcher.h"
#include "game/events/gifts/return_reward_manager.h"
#include "platform/journal.h"

namespace zg::test {
namespace {

ReturnRewardManager& ComeBack() { return ReturnRewardManager::Instance(); }

/// The player leaves the game, and the server clock moves on by that much before the game has focus again.
void StayAway(double hours) {
  EventDispatcher::TriggerEvent(EventKey::E_ApplicationFocus, false);
  GameManager& clock = GameManager::Instance();
  clock.UpdateTimeStamp(clock.ServerTime().addSecs(static_cast<qint64>(hours * 3600)).toMSecsSinceEpoch());
  EventDispatcher::TriggerEvent(EventKey::E_ApplicationFocus, true);
}

TEST(ComeBackGift, TheNearestDueTimeIsTheSmallestPositiveOneOfTheRowsThatApply) {
  const auto row = [](int id, int seconds) {
    ReturnRewardConfig config;
    config.Id = id;
    config.offlineTime = seconds;
    return config;
  };
  const auto all = [](const ReturnRewardConfig&) { return true; };
  for (const auto& [times, least] : {std::pair{std::vector{5, 0}, 5}, {{0, 5}, 5}, {{0}, 0}, {{9, 3, 7}, 3}}) {
    std::vector<ReturnRewardConfig> rows;
    for (const int seconds : times) rows.push_back(row(static_cast<int>(rows.size()) + 1, seconds));
    EXPECT_EQ(ReturnRewardManager::LeastReceiveTime(rows, all), least) << testing::PrintToString(times);
  }
  const auto notTheSecond = [](const ReturnRewardConfig& config) { return config.Id != 2; };
  EXPECT_EQ(ReturnRewardManager::LeastReceiveTime({row(1, 9), row(2, 3)}, notTheSecond), 9);
}

TEST(ComeBackGift, TheLongestAbsenceReachedGivesItsGiftAndAOneTimeGiftOnlyOnce) {
  GameDriver game(PlayerAtLevel(20));
  const std::vector<Json> before = Journal::Read("notification");
  EventDispatcher::TriggerEvent(EventKey::E_ApplicationFocus, false);
  const std::vector<Json> after = Journal::Read("notification");
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(JsonInt(after.back(), "delaySeconds"), 7200);  // the nearest gift
  EXPECT_EQ(JsonInt(after.back(), "id"), ReturnRewardManager::NotificationID);
  EventDispatcher::TriggerEvent(EventKey::E_ApplicationFocus, true);

  StayAway(2.1);
  ASSERT_TRUE(ComeBack().GetCanReceiveConfig());
  const ReturnRewardConfig once = *ComeBack().GetCanReceiveConfig();
  EXPECT_EQ(once.Id, 4);
  ComeBack().ReceiveReward(&once);
  StayAway(2.1);
  EXPECT_FALSE(ComeBack().GetCanReceiveConfig());  // taken, and the time away starts again
  StayAway(25);
  EXPECT_EQ(ComeBack().GetCanReceiveConfig()->Id, 3);
  StayAway(80);
  EXPECT_EQ(ComeBack().GetCanReceiveConfig()->Id, 2);
}

TEST(ComeBackGift, AfterDaysAwayTheBoxCreditsOnceWhetherOpenedOrClosed) {
  GameDriver game(PlayerAtLevel(20));
  EventDispatcher::TriggerEvent(EventKey::E_ApplicationFocus, false);
  const QDateTime later = DeviceClock::UtcNow().addDays(3).addSecs(60);
  DeviceClock::Set(later);
  game.SetBackendTime(later);
  game.Restart();
  const std::optional<ReturnRewardConfig> gift = ComeBack().GetCanReceiveConfig();
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->Id, 2);

  PlayerData& player = DataManager::Player();
  const int coins = player.GetPropCount(10010);
  const Node box = game.OpenPage("UIRewardBox", *gift);
  // The box stays open for as long as its opening clip runs, whatever length the clip has.
  QObject* opening = nullptr;
  for (QObject* child : box.Object()->findChildren<QObject*>()) {
    if (child->property("name") == "DailyRewardBOXGift") opening = child;
  }
  ASSERT_TRUE(opening);
  opening->setProperty("length", 2.5);
  game.Tap("UIRewardBox", "Box");
  EXPECT_FALSE(StageDriver::CanTap(GameDriver::Find("UIRewardBox", "Box")));
  game.Advance(2.2);
  EXPECT_TRUE(GameDriver::IsOpen("UIRewardBox"));
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(player.GetPropCount(10010), coins + 150);
  EXPECT_FALSE(ComeBack().GetCanReceiveConfig());

  // Closed without opening, the box still credits, once.
  game.OpenPage("UIRewardBox", *gift);
  game.Tap("UIRewardBox", "CloseButton");
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(player.GetPropCount(10010), coins + 300);
}

// A row whose ids and counts do not pair up shows an empty box and credits nothing; it is taken all the same. A row
// at the player's own level is not due yet.
TEST(ComeBackGift, ABrokenRowGivesNothingButIsTakenAndTheLevelMustBePassed) {
  GameDriver game(PlayerAtLevel(20));
  ReturnRewardConfig broken;
  broken.Id = 9;
  broken.level = 40010;
  broken.rewardIDs = "10010&10003";
  broken.rewardCounts = "50";
  PlayerData& player = DataManager::Player();
  const int coins = player.GetPropCount(10010);
  game.OpenPage("UIRewardBox", broken);
  game.Tap("UIRewardBox", "Box");
  game.WaitForPageClosed("UIRewardBox");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(player.GetPropCount(10010), coins);
  EXPECT_THAT(ComeBack().ReceivedRewardIDs(), testing::Contains(9));

  player.CurrentLevel = 40010;
  StayAway(24 * 8);
  EXPECT_FALSE(ComeBack().GetCanReceiveConfig());
}

}  // namespace
}  // namespace zg::test
