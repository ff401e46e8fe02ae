/*
 * Plays the reward page inside a running game and checks what the player is credited, at what
 * moment, and what shows meanwhile. The tests open the page with a GameRewardParam through the
 * fixture, then tap its buttons or raise the two video events that stand for the advertising
 * service, and move game time on by hand. The fixture notes the balance at the moment the page
 * reports itself closed, which tells a credit given before closing from one given after. The waits
 * are fitted around the durations below, so a change to one of those moves the instants at which
 * the checks look.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/ui_medal.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/themes/theme_manager.h"
#include "game/shop/ad_manager.h"
#include "game/ui/effects/coin_flight.h"
#include "game/ui/effects/self_destruct.h"
#include "game/ui/page_manager.h"
#include "game/ui/pages/input_lock_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr auto kReward = UiName::UI_GAME_REWARD_S;
constexpr int kCoins = ConfigData::GOLD_ID;
constexpr int kEndlessTheme = 100;
constexpr double kEnter = 0.3;
constexpr double kClaim = 0.6;
constexpr double kPlainClaimDelay = 1.5;  // the constant E_DailyRewardClaimShowTime

int Balance() { return DataManager::Player().GetBalance(); }
// Reads the number on screen, which may lag behind Balance() while the counter runs. The dots go
// first because toInt() gives 0 for a text such as "1.050", where 1050 is wanted.
int CounterShows() {
  const Label counter = PageManager::Instance().node().FindDescendant("Gold").Find("Text");
  return counter.Text().remove('.').toInt();
}
bool Visible(const char* part) { return GameDriver::Find(kReward, part).IsActiveInHierarchy(); }
// Switched-off children are left out, so an index here counts only the cells in use.
std::vector<Node> Cells() {
  std::vector<Node> cells = GameDriver::Find(kReward, "Rewards").Children();
  std::erase_if(cells, [](const Node& cell) { return !cell.IsActive(); });
  return cells;
}
// A cell without a "Count" adds nothing, so this list can be shorter than Cells().
QStringList CellCounts() {
  QStringList counts;
  for (const Node& cell : GameDriver::Find(kReward, "Rewards").Children()) {
    if (cell.IsActive() && cell.FindDescendant("Count")) counts << Label(cell.FindDescendant("Count")).Text();
  }
  return counts;
}

class Reward : public testing::Test {
 protected:
  Reward() {
    game.WaitForPage(UiName::UI_HOME_PAGE_S);
    // The event comes for any page that closes, hence the test of the name. One entry is added per
    // closing, so the length of the list also tells how often the page closed.
    PageManager::RegisterUiClosedEvent(&listening, [this](const QString& name, PageBase*) {
      if (name == kReward) closedWithBalance.push_back(Balance());
    });
  }

  // Runs 0.05 s past the entrance, so that the page has settled before a test taps it.
  void Open(GameRewardParam reward) {
    PageManager::Instance().OpenUI(kReward, std::move(reward));
    game.Advance(kEnter + 0.05);
  }
  void Claim() { game.Tap(kReward, "ClaimButton"); }
  // The reward report goes out before the closed report, and a video that was cut short sends the
  // closed report alone.
  void VideoClosed(AdAddress address, bool rewarded) {
    if (rewarded) EventDispatcher::TriggerEvent(EventKey::E_ADVideoGetReward, address);
    EventDispatcher::TriggerEvent(EventKey::E_AD_Video_Closed, address);
  }

  // Declared first, so it is built before the constructor body uses it and destroyed after the
  // listener and the list.
  GameDriver game{PlayerAtLevel(60)};
  Mortal listening;
  std::vector<int> closedWithBalance;
};

TEST_F(Reward, ClaimingCoinsAndAThemeBurstsTheCellsFliesTheCoinsAndCreditsOnce) {
  ASSERT_FALSE(ThemeManager::Instance().IsThemeOwned(kEndlessTheme));
  const int before = Balance();
  Open(GameRewardParam({PropLocalData(kCoins, 50)}, {kEndlessTheme}, {}, PropFrom::Chapter));
  EXPECT_THAT(CellCounts(), testing::Contains("× 50"));
  EXPECT_FALSE(Visible("DoubleButton"));
  const Node shop = PageManager::Instance().node().FindDescendant("Gold").Find("Button");
  EXPECT_FALSE(shop.TakesTouches()) << "no shop over a reward";

  Claim();
  // The credit is there straight after the tap, before any time has passed for the coins to fly.
  EXPECT_EQ(Balance(), before + 50);
  EXPECT_TRUE(ThemeManager::Instance().IsThemeOwned(kEndlessTheme));
  EXPECT_EQ(GameDriver::Find(kReward).GetAllInChildren<SelfDestruct>().size(), 2) << "a burst on each cell";
  EXPECT_EQ(PageManager::Instance().node().GetAllInChildren<CoinFlight>().size(), 1);
  // A second tap during the flight must find no button, or the reward could be claimed twice.
  EXPECT_FALSE(GameDriver::CanTap(GameDriver::Find(kReward, "ClaimButton")));

  game.Advance(0.2);
  EXPECT_GT(CounterShows(), before);
  EXPECT_LT(CounterShows(), before + 50) << "the counter runs up";
  // Brings the time since the claim to 0.2 + 0.35 = 0.55 s, just short of the 0.6 s after which
  // the page may go.
  game.Advance(kClaim - 0.2 - 0.05);
  EXPECT_TRUE(GameDriver::IsOpen(kReward));
  game.WaitForPageClosed(kReward);
  game.Advance(1.5);
  EXPECT_EQ(CounterShows(), before + 50);
  // A single entry shows that the page closed once, with the 50 coins already credited.
  EXPECT_THAT(closedWithBalance, testing::ElementsAre(before + 50));
  EXPECT_EQ(Balance(), before + 50);
  EXPECT_TRUE(shop.TakesTouches());
  EXPECT_FALSE(InputLockManager::Instance().IsLocked());
}

// The cell of an item that another feature owns shows what that feature counts, with the ones won on top: the chips
// towards a frame or an icon, and the medals that the player will hold.
TEST_F(Reward, ChipsAndMedalsCountWhatThePlayerWillHold) {
  constexpr int kFrameChip = 31503;  // 10 make frame 503
  constexpr int kIconChip = 32103;   // 6 make icon 103
  constexpr int kMedal = 2;
  // Gives the player a stock to add to: 3 chips held and 2 won make "(5/10)", 1 medal held and 1
  // won make 2. The icon starts from nothing, so its single chip reads "(1/6)".
  HeadFrameManager::Instance().ChipTask("503", 3, PropFrom::HeadFrame);
  AchivimentManager::Instance().AddMedal(kMedal, 1);
  Open(GameRewardParam({PropLocalData(kFrameChip, 2), PropLocalData(kIconChip, 1), PropLocalData(kMedal, 1)},
                       PropFrom::Achievement));

  const std::vector<Node> cells = Cells();
  ASSERT_EQ(cells.size(), 3);
  EXPECT_THAT(GameDriver::VisibleTexts(cells[0]), testing::Contains("(5/10)"));
  EXPECT_THAT(GameDriver::VisibleTexts(cells[1]), testing::Contains("(1/6)"));
  const auto* medal = cells[2].FindDescendant("HD_Badge_Icon").GetInChildren<UIMedal>();
  ASSERT_NE(medal, nullptr);
  EXPECT_EQ(medal->Count(), 2);
  EXPECT_THAT(GameDriver::VisibleTexts(cells[2]), testing::Contains("2"));
}

TEST_F(Reward, RewardsThatTheCallerCreditsItselfOnlyFly) {
  const int before = Balance();
  GameRewardParam shown(kCoins, 30, PropFrom::Shop);
  shown.needAddProp = false;
  Open(shown);
  Claim();
  // The flight is played although nothing is credited, so the show and the credit are separate
  // steps.
  EXPECT_EQ(PageManager::Instance().node().GetAllInChildren<CoinFlight>().size(), 1);
  game.WaitForPageClosed(kReward);
  EXPECT_EQ(Balance(), before);
}

TEST_F(Reward, DoublingWithoutAVideoShowsTheToastAndAWatchedVideoDoublesOnce) {
  // Makes the first tap on the double button take the path without a video.
  game.GetStandIns().ads->SetVideoReady(false);
  ASSERT_FALSE(ADManager::Instance().IsRewardedVideoReady());
  const int before = Balance();
  GameRewardParam daily(kCoins, 50, PropFrom::DailyReward);
  daily.canDouble = true;
  Open(daily);
  EXPECT_TRUE(Visible("DoubleButton"));
  EXPECT_FALSE(Visible("ClaimButton") || Visible("ClaimTextButton"));

  game.Tap(kReward, "DoubleButton");
  game.Advance(0.3);
  EXPECT_TRUE(GameDriver::Shows(ConfigData::AD_LOAD_FAILED));
  EXPECT_EQ(Balance(), before);
  // At least 0.35 + 0.3 + 1.5 = 2.15 s have now passed since the opening, more than the delay of
  // the plain claim.
  game.Advance(kPlainClaimDelay);
  EXPECT_TRUE(Visible("ClaimTextButton"));

  // As the advertising service reports a video that the player has watched to its end.
  VideoClosed(AdAddress::LevelPass, /*rewarded=*/true);  // a placement that pays nothing itself
  game.Step();
  EXPECT_EQ(Balance(), before);
  VideoClosed(AdAddress::DailyDouble, /*rewarded=*/true);
  game.Step();
  EXPECT_THAT(CellCounts(), testing::ElementsAre("× 100"));
  EXPECT_EQ(Balance(), before) << "not before the doubled count has shown";
  EXPECT_FALSE(InputLockManager::Instance().IsLocked()) << "only the claim itself holds the input";
  VideoClosed(AdAddress::DailyDouble, /*rewarded=*/true);  // a late second report
  // Nobody taps here: once the doubled count has shown, the claim starts by itself. The second
  // report changes nothing, so 50 becomes 100 and not 200.
  game.Advance(0.5);
  EXPECT_EQ(Balance(), before + 100);
  EXPECT_TRUE(InputLockManager::Instance().IsLocked());
  game.WaitForPageClosed(kReward);
  EXPECT_THAT(closedWithBalance, testing::ElementsAre(before + 100));
  // Open() took a copy of daily, so this holds only as long as the copies share the list behind
  // rewards.
  EXPECT_EQ(daily.rewards->front().Count, 100) << "the caller sees the count that was credited";
}

TEST_F(Reward, AVideoClosedEarlyGivesTheRewardOnce) {
  const int before = Balance();
  GameRewardParam daily(kCoins, 50, PropFrom::DailyReward);
  daily.canDouble = true;
  Open(daily);
  // The closed report alone is enough to claim the plain 50 and close the page, without a tap.
  VideoClosed(AdAddress::DailyDouble, /*rewarded=*/false);
  game.WaitForPageClosed(kReward);
  EXPECT_EQ(Balance(), before + 50);
}

TEST_F(Reward, ASecondRewardOpenedOverTheFirstFollowsIt) {
  const int before = Balance();
  Open(GameRewardParam(kCoins, 10, PropFrom::Chapter));
  // The page is showing the first reward already, so this one has to wait its turn and must not
  // replace it.
  Open(GameRewardParam(kCoins, 20, PropFrom::Achievement));
  EXPECT_THAT(CellCounts(), testing::ElementsAre("× 10"));

  Claim();
  game.Advance(kClaim + 0.1);
  EXPECT_TRUE(GameDriver::IsOpen(kReward));
  EXPECT_THAT(CellCounts(), testing::ElementsAre("× 20"));
  // The page passes from one reward to the next without closing, so an opener that waits for the
  // closing goes on only after both. The one entry at the end holds 10 + 20 = 30.
  EXPECT_TRUE(closedWithBalance.empty());

  Claim();
  game.WaitForPageClosed(kReward);
  EXPECT_THAT(closedWithBalance, testing::ElementsAre(before + 30));
}

TEST_F(Reward, AWrongParameterClosesThePageSoThatItsOpenerGoesOn) {
  bool openerWentOn = false;
  // The flag is passed as a parameter and not captured: a coroutine keeps its parameters in its
  // frame, while captures live in the lambda object, which is gone at the end of this statement.
  StartTask(&listening, [](bool& wentOn) -> Task {
    co_await PageManager::Instance().OpenAndWait(kReward, 42);
    wentOn = true;
  }(openerWentOn));
  game.WaitUntil([&] { return openerWentOn; }, "the opener", 2);
  EXPECT_THAT(game.Errors(), testing::Contains("UiGameReward : Param wrong!"));
  EXPECT_FALSE(GameDriver::IsOpen(kReward));
}

TEST_F(Reward, ThePlainClaimOfAClosedDoubleRewardDoesNotShowOnTheNextOne) {
  GameRewardParam daily(kCoins, 50, PropFrom::DailyReward);
  daily.canDouble = true;
  Open(daily);
  // Closes the page about 0.35 s after it opened, while the plain claim is still to come.
  PageManager::Instance().ClosePage(PageManager::Instance().GetActivePage(kReward));
  game.Advance(0.5);
  Open(GameRewardParam(kCoins, 5, PropFrom::Chapter));
  // By now the delay counted from the first opening has run out as well, so a timer left over from
  // it would have shown its button.
  game.Advance(kPlainClaimDelay);
  EXPECT_TRUE(Visible("ClaimButton"));
  EXPECT_FALSE(Visible("ClaimTextButton") || Visible("DoubleButton"));
}

}  // namespace
}  // namespace zg::test
