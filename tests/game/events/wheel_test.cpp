#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/base/clock.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/data/config/level_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/events/wheel/ui_wheel.h"
#include "game/events/wheel/wheel_manager.h"
#include "game/shop/ad_manager.h"
#include "game/ui/effects/ui_fly_object.h"
#include "game/ui/page_manager.h"
#include "game/ui/pages/input_lock_manager.h"
#include "support/game_driver.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

WheelManager& Wheel() { return WheelManager::Instance(); }

void SetServerClock(int month, int day, int hour = 10) {
  GameManager::Instance().UpdateTimeStamp(
      QDateTime(QDate(2026, month, day), QTime(hour, 0), QTimeZone::utc()).toMSecsSinceEpoch());
}

int Stored(const char* key) { return DataManager::Instance().GetInt(key); }

bool InPool(const std::vector<WheelPoolItem>& pool, const WheelPoolItem& prize) {
  return std::ranges::any_of(pool, [&](const WheelPoolItem& item) {
    return item.propID == prize.propID && item.propCount == prize.propCount;
  });
}

TEST(LuckyWheel, EveryPrizeOfEveryEventHasItsSlot) {
  GameDriver game;
  for (const WheelConfig& row : DataManager::Instance().SelectConfigArrayT<WheelConfig>({{"Id", ">", 0}})) {
    const std::vector<PropLocalData> slots = CommonMethod::ParsePropListString(row.showItems);
    EXPECT_EQ(slots.size(), 8) << row.Id;
    // The replacement takes the chip's slot, once the chip's item is complete.
    ASSERT_TRUE(WheelPoolItem::Parse(row.replaceItem)) << row.Id;
    EXPECT_TRUE(std::ranges::find(slots, PropLocalData(row.buyItemID, 1)) != slots.end()) << row.Id;
    const QStringList pools = {row.freePoolItems, row.coinPoolItems, row.welfarePoolItems};
    for (const QString& pool : pools) {
      for (const QString& item : pool.split('&')) {
        const auto prize = WheelPoolItem::Parse(item);
        ASSERT_TRUE(prize) << row.Id;
        EXPECT_TRUE(std::ranges::find(slots, PropLocalData(prize->propID, prize->propCount)) != slots.end())
            << row.Id << " " << item.toStdString();
      }
    }
  }
}

TEST(LuckyWheel, APoolDrawsEachEntryAsOftenAsItsWeightAndThenRefills) {
  GameDriver game(PlayerAtLevel(25));
  std::vector<WheelPoolItem> pool = Wheel().ParseWheelPoolItems("10010,50,2&10002,1,1&10003,1,0", '&');
  std::vector<int> drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(WheelManager::TakePool(pool)->propID);
  EXPECT_THAT(drawn, UnorderedElementsAre(10010, 10010, 10002));
  EXPECT_EQ(WheelManager::WheelPoolItemsToString(pool, '&'), "10010,50,0&10002,1,0&10003,1,0");
  EXPECT_FALSE(WheelManager::TakePool(pool));
  EXPECT_FALSE(WheelPoolItem::Parse("10010,50"));
}

TEST(LuckyWheel, CoinSpinsTakeFiveFromTheCoinPoolAndTheSixthFromTheWelfarePool) {
  GameDriver game(PlayerAtLevel(25));
  ASSERT_TRUE(Wheel().IsOpenStage());
  const std::vector<WheelPoolItem> coinPool = Wheel().CoinPoolItems;
  const std::vector<WheelPoolItem> welfarePool = Wheel().WelfarePoolItems;
  std::vector<int> counters;
  for (int spin = 1; spin <= 12; ++spin) {
    const std::optional<WheelPoolItem> prize = Wheel().Spin(false, false);
    ASSERT_TRUE(prize);
    EXPECT_TRUE(InPool(spin % 6 == 0 ? welfarePool : coinPool, *prize)) << spin;
    counters.push_back(Stored("WheelCurrentTakeCoinPoolTimes"));
  }
  EXPECT_THAT(counters, ElementsAre(1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0));
  EXPECT_EQ(Stored("WheelRewardBoxesCurrentProgress"), 12);
}

TEST(LuckyWheel, TheDailyFreeSpinComesFirstThenEarnedSpinsTakeFourFromTheFreePool) {
  GameDriver game(PlayerAtLevel(25));
  Wheel().AddLevelFreeCount(5);
  EXPECT_EQ(Wheel().FreeCount(), 6);
  const std::vector<WheelPoolItem> welfarePool = Wheel().WelfarePoolItems;
  const std::vector<WheelPoolItem> freePool = Wheel().FreePoolItems;

  EXPECT_TRUE(InPool(welfarePool, *Wheel().Spin(true, false)));  // the day's own
  EXPECT_EQ(Stored("WheelRemainLevelFreeCount"), 5);
  EXPECT_EQ(Stored("WheelCurrentTakeFreePoolTimes"), 0);
  EXPECT_EQ(Wheel().FreeCount(), 5);
  for (int spin = 1; spin <= 5; ++spin) {
    EXPECT_TRUE(InPool(spin == 5 ? welfarePool : freePool, *Wheel().Spin(true, false))) << spin;
  }
  EXPECT_EQ(Stored("WheelRemainLevelFreeCount"), 0);
  EXPECT_EQ(Wheel().FreeCount(), 0);

  // At midnight of the server clock the day's free spin is back, after a restart too.
  SetServerClock(6, 10, 23);
  EXPECT_FALSE(Wheel().TodayFirstTimeFree());
  SetServerClock(6, 11, 0);
  EXPECT_TRUE(Wheel().TodayFirstTimeFree());
  const QDateTime nextDay(QDate(2026, 6, 11), QTime(0, 5), QTimeZone::utc());
  DeviceClock::Set(nextDay);
  game.SetBackendTime(nextDay);
  game.Restart();
  EXPECT_EQ(WheelManager::Instance().FreeCount(), 1);
}

TEST(LuckyWheel, ARespinCountsAsNoNewSpinAndAFreeOneTakesNoFurtherFreeSpin) {
  GameDriver game(PlayerAtLevel(25));
  Wheel().AddLevelFreeCount(1);
  Wheel().Spin(true, false);  // the day's own
  Wheel().Spin(true, false);  // the earned one
  const int progress = Stored("WheelRewardBoxesCurrentProgress");
  EXPECT_TRUE(InPool(Wheel().FreePoolItems, *Wheel().Spin(true, true)));
  EXPECT_EQ(Stored("WheelRemainLevelFreeCount"), 0);
  EXPECT_EQ(Stored("WheelCurrentTakeFreePoolTimes"), 1);
  EXPECT_EQ(Stored("WheelRewardBoxesCurrentProgress"), progress);

  // A coin respin is a coin draw all the same: it counts towards the welfare draw, with no coins and no progress.
  const std::vector<WheelPoolItem> welfarePool = Wheel().WelfarePoolItems;
  for (int spin = 0; spin < 4; ++spin) Wheel().Spin(false, false);
  EXPECT_TRUE(InPool(Wheel().CoinPoolItems, *Wheel().Spin(false, true)));
  EXPECT_EQ(Stored("WheelCurrentTakeCoinPoolTimes"), 5);
  EXPECT_TRUE(InPool(welfarePool, *Wheel().Spin(false, true)));
  EXPECT_EQ(Stored("WheelCurrentTakeCoinPoolTimes"), 0);
  EXPECT_EQ(Stored("WheelRewardBoxesCurrentProgress"), progress + 4);
}

TEST(LuckyWheel, NewLevelsEarnFreeSpinsAndANewEventStartsAfresh) {
  GameDriver game(PlayerAtLevel(25));
  for (int i = 0; i < 5; ++i) EventDispatcher::TriggerEvent(EventKey::FinishLevel, FinishLevelParam{});
  EXPECT_EQ(Stored("WheelCurrentPassedLevelCount"), 0);
  EXPECT_EQ(Stored("WheelRemainLevelFreeCount"), 1);
  DataManager::Player().PlayLevel = DataManager::Player().CurrentLevel - 3;  // a level played again
  EventDispatcher::TriggerEvent(EventKey::FinishLevel, FinishLevelParam{});
  EXPECT_EQ(Stored("WheelCurrentPassedLevelCount"), 0);
  Wheel().ClaimBox(0);
  Wheel().ClaimBox(0);
  EXPECT_EQ(DataManager::Instance().GetString("WheelRewardBoxClaimedIndex"), "0");
  Wheel().BeginPageShown();
  const int first = Stored("WheelCurrentID");

  // Between the events the wheel is closed; the next one resets all but the pages already shown.
  SetServerClock(6, 15, 0);
  Wheel().RefreshWheelData();
  EXPECT_FALSE(Wheel().IsOpenStage());
  EXPECT_EQ(Wheel().FinishTime(), GameManager::Zero());
  SetServerClock(6, 22, 0);
  Wheel().RefreshWheelData();
  EXPECT_TRUE(Wheel().IsOpenStage());
  EXPECT_EQ(Stored("WheelCurrentID"), first + 1);
  EXPECT_EQ(Stored("WheelRemainLevelFreeCount"), 0);
  EXPECT_EQ(DataManager::Instance().GetString("WheelRewardBoxClaimedIndex"), "");
  EXPECT_EQ(Stored("WheelLastShownBeginPageID"), first);
  EXPECT_TRUE(Wheel().AutoShowBeginPage());
  ASSERT_EQ(Wheel().RewardBoxes.size(), 3);
  EXPECT_EQ(Wheel().RewardBoxMaxCondition, 30);
  EXPECT_FALSE(Wheel().GetOldWheelConfig().empty());
  EXPECT_TRUE(Wheel().IsOpenStage());
}

TEST(LuckyWheel, BelowItsLevelTheWheelStaysShut) {
  GameDriver game(PlayerAtLevel(15));
  EXPECT_FALSE(Wheel().IsOpenStage());
  EXPECT_FALSE(Wheel().Spin(false, false));
  EXPECT_EQ(Stored("WheelRewardBoxesCurrentProgress"), 0);
}

}  // namespace
}  // namespace zg::test

namespace zg::test {
namespace {

int Coins() { return DataManager::Player().GetPropCount(10010); }

/// Spins with the button and takes the prize; the prize's count of its item.
void SpinAndClaim(GameDriver& game, const QString& button) {
  game.Tap("UIWheel", button);
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
}

TEST(WheelPages, SpinForFreeThenForCoinsAndOpenTheFirstBoxOfTheTrack) {
  GameDriver game(PlayerAtLevel(25));
  game.OpenPage("UIWheel");
  EXPECT_EQ(GameDriver::TextOf("UIWheel", "Panel/Coins/Cost"), "60");
  EXPECT_EQ(GameDriver::TextOf("UIWheel", "Ahead"), "0/5 Level bis zum nächsten Gratisdreh");

  // The day's free spin: the wheel stops on the slot of the prize, and the reward page pays it.
  game.Tap("UIWheel", "Free");
  game.Advance(3);
  EXPECT_FALSE(StageDriver::CanTap(GameDriver::Find("UIWheel", "Coins")));  // no second spin while it turns
  game.WaitForPage("GameReward");
  const float angle = GameDriver::Find("UIWheel", "Wheel").Rotation();
  const int slot = UIWheel::GetCurrentIndex(std::fmod(angle, 360.0f));
  const PropLocalData prize = Wheel().ShowItems.at(slot);
  const int before = DataManager::Player().GetPropCount(prize.Id);
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  if (prize.Id != 20002) EXPECT_EQ(DataManager::Player().GetPropCount(prize.Id), before + prize.Count);
  EXPECT_EQ(Wheel().FreeCount(), 0);

  // Four coin spins more reach the first box, which pays at once.
  const int coins = Coins();
  int won = 0;
  for (int spin = 0; spin < 4; ++spin) {
    const int atStart = Coins();
    SpinAndClaim(game, "Coins");
    won += Coins() - atStart + 60;
  }
  game.WaitForPage("GameReward");  // the box of 5 spins
  const int beforeBox = Coins();
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(Coins(), beforeBox + 100);
  EXPECT_EQ(beforeBox, coins - 4 * 60 + won);
  EXPECT_EQ(DataManager::Instance().GetString("WheelRewardBoxClaimedIndex"), "0");

  // Without a free spin the free button plays the next level.
  game.Tap("UIWheel", "Free");
  game.WaitForPage("UIGameMenu");
}

// With four levels counted the entry offers a video for the fifth step instead of the wheel; a watched video earns the
// free spin and opens the wheel. A video skipped leaves the offer waiting for the next reward the game hears, and only
// a reward for the wheel's own placement counts.
TEST(WheelPages, WithFourLevelsCountedTheEntryTradesAVideoForTheFifth) {
  GameDriver game(PlayerAtLevel(25));
  for (int i = 0; i < 4; ++i) EventDispatcher::TriggerEvent(EventKey::FinishLevel, FinishLevelParam{});
  game.Restart();
  game.WaitForPage("UIHomePage");
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library to start", 15);
  const Node entry = GameDriver::Find("UIHomePage", "WheelEntry");
  EXPECT_TRUE(entry.FindDescendant("Video").IsActive());
  EXPECT_FLOAT_EQ(Image(entry.FindDescendant("Steps")).FillAmount(), 0.8F);
  const int spins = Wheel().FreeCount();
  PlaceholderAds& ads = *game.GetStandIns().ads.operator->();

  game.TapWhenReady(entry.Find("Button"));
  ASSERT_TRUE(ads.Card());
  game.Advance(1);
  game.Tap(ads.Card().Find("Card/CloseButton"));  // skipped
  game.Step(2);
  EventDispatcher::TriggerEvent(EventKey::E_ADVideoGetReward, AdAddress::DailyDouble);  // a video elsewhere
  EventDispatcher::TriggerEvent(EventKey::E_ADVideoGetReward, AdAddress::LevelPass);    // and one more
  game.Step(2);
  EXPECT_EQ(Stored("WheelCurrentPassedLevelCount"), 4);
  EXPECT_EQ(Wheel().FreeCount(), spins);
  EXPECT_FALSE(GameDriver::IsOpen("UIWheel"));

  game.TapWhenReady(entry.Find("Button"));
  ASSERT_TRUE(ads.Card());
  game.Advance(PlaceholderAds::kVideoSeconds + 0.2);
  game.TapWhenReady(ads.Card().Find("Card/CloseButton"));
  game.WaitForPage("UIWheel");
  EXPECT_EQ(Stored("WheelCurrentPassedLevelCount"), 0);
  EXPECT_EQ(Wheel().FreeCount(), spins + 1);
}

// The boxes stand along the track at their thresholds. A box not yet reached shows what it holds and how many spins it
// still is away, in a bubble kept on the screen; a box that is claimed does nothing.
TEST(WheelPages, TheTrackPlacesItsBoxesAndAnUnreachedOneTellsHowFarItIs) {
  GameDriver game(PlayerAtLevel(25));
  for (int spin = 0; spin < 12; ++spin) Wheel().Spin(false, false);
  Wheel().ClaimBox(0);
  game.OpenPage("UIWheel");
  const Node track = GameDriver::Find("UIWheel", "Track");
  const Node boxes = track.Require("Boxes");
  const float width = boxes.Size().x;
  for (const auto& [name, condition] : {std::pair{"Box0", 5}, {"Box1", 15}, {"Box2", 30}}) {
    const float along = -width / 2 + width * static_cast<float>(condition) / 30.0F;
    EXPECT_NEAR(boxes.Find(name).Position().x, boxes.ToWorld({along, 0}).x, 0.01) << name;
  }
  const Node tips = track.Require("Tips");
  EXPECT_FALSE(tips.IsActive());

  game.TapWhenReady(boxes.Require("Box2/Button"));
  EXPECT_FALSE(GameDriver::CanTap(boxes.Require("Box0/Button")));  // claimed
  EXPECT_TRUE(tips.IsActive());
  EXPECT_TRUE(GameDriver::Shows("Noch 18 Drehs"));
  const Node page = PageManager::Instance().node();
  const float right = page.ToWorld({page.Size().x / 2, 0}).x;
  EXPECT_LE(tips.ToWorld({tips.Size().x / 2, 0}).x, right + 0.01F) << "inside the screen";
  EXPECT_NEAR(tips.ToWorld({tips.Size().x / 2, 0}).x, right, 0.01) << "pushed in just so far";
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
}

// After the last main level every play button leads to the endless mode, not to the last level again.
TEST(WheelPages, AfterTheLastMainLevelTheFreeButtonAndTheChestsStartOpenTheEndlessMode) {
  const auto allDone = [] {
    const int last = DataManager::Instance()
                         .LevelCfgSQL()
                         .SelectDictT<LevelConfig>({{"Id", "<", ConfigData::DAILY_GAME_START_ID}})
                         .rbegin()
                         ->first;
    DataManager::Player().SkipLevel(last, false, false);
    DataManager::Player().CurrentLevelFinished();
  };
  GameDriver game(PlayerAtLevel(60).With(allDone));
  ASSERT_TRUE(CommonMethod::AllCommonLevelFinish());
  for (const auto& [page, button] : {std::pair{"UIWheel", "Free"}, {"UIPersonalTreasureChestDescription", "Start"}}) {
    while (Wheel().FreeCount() > 0) Wheel().Spin(true, false);
    game.OpenPage(page);
    if (QString(page) == "UIWheel") EXPECT_EQ(GameDriver::TextOf("UIWheel", "Free"), "Endlos-Modus");
    const Node start = GameDriver::Find(page, button);
    game.WaitUntil([&] { return GameDriver::CanTap(start); }, button);
    game.Tap(start);
    game.WaitForPage("UIEndlessLevelBegin");
    EXPECT_FALSE(GameDriver::IsOpen("UIGameMenu")) << page;
    game.Restart();
  }
}

// A spin that lands on the chip of a frame completed since the event began turns again at once, for no more coins:
// only the second prize is paid, and the track moves on by one.
TEST(WheelPages, AChipNoLongerNeededSpinsAgainForNothing) {
  GameDriver game(PlayerAtLevel(25));
  const int chip = Wheel().ChipID();
  const QString frame = QString::number(CommonMethod::GetFrameIDByChipID(chip));
  HeadFrameManager& frames = HeadFrameManager::Instance();
  frames.ChipTask(frame, frames.GetLeftNumByFrameID(frame), PropFrom::WheelFree);
  DataManager::Instance().SetString("WheelCoinPoolItems", QString("%1,1,1").arg(chip));  // the first draw
  Wheel().RefreshWheelData();
  const int progress = Wheel().RewardBoxesCurrentProgress;
  const int chips = frames.GetCompleteNumByFrameID(frame);

  game.OpenPage("UIWheel");
  const int coins = Coins();
  const int coinDraws = Stored("WheelCurrentTakeCoinPoolTimes");
  const double start = Time::Real();
  game.Tap("UIWheel", "Coins");
  game.WaitForPage("GameReward");
  EXPECT_GE(Time::Real() - start, 2 * (UIWheel::SPIN_TIME + UIWheel::SPIN_FINISH_SOUND_TIME)) << "two turns";
  const int atReward = Coins();
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(atReward, coins - 60);
  EXPECT_EQ(frames.GetCompleteNumByFrameID(frame), chips);
  EXPECT_EQ(Stored("WheelRewardBoxesCurrentProgress"), progress + 1);
  EXPECT_EQ(Stored("WheelCurrentTakeCoinPoolTimes"), coinDraws + 2);
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward")) << "one reward page";
}

TEST(WheelPages, ABoxGivesFreeSpinsForChipsTheItemNoLongerNeeds) {
  GameDriver game;
  EXPECT_THAT(UIWheel::BoxRewards({{10010, 100}, {10003, 2}}),
              ElementsAre(PropLocalData(10010, 100), PropLocalData(10003, 2)));
  // Frame 503 needs ten chips: with eight, five chips in a box pay two chips and three spins; with all, five spins.
  HeadFrameManager::Instance().ChipTask("503", 8, PropFrom::WheelFree);
  EXPECT_THAT(UIWheel::BoxRewards({{31503, 5}, {10010, 100}}),
              ElementsAre(PropLocalData(5000001, 3), PropLocalData(31503, 2), PropLocalData(10010, 100)));
  EXPECT_THAT(UIWheel::BoxRewards({{31503, 1}}), ElementsAre(PropLocalData(31503, 1)));
  HeadFrameManager::Instance().ChipTask("503", 2, PropFrom::WheelFree);
  EXPECT_THAT(UIWheel::BoxRewards({{31503, 5}}), ElementsAre(PropLocalData(5000001, 5)));
  EXPECT_EQ(UIWheel::GetCurrentIndex(-1), 7);
  EXPECT_EQ(UIWheel::GetCurrentIndex(44.9f), 0);
  EXPECT_EQ(UIWheel::GetCurrentIndex(-315), 1);
}

// The last chip of the event's frame, won on the wheel, flies to the avatar on the home page and is worn there.
TEST(WheelPages, ACompletedFrameFliesToTheAvatarAndIsWornOnArrival) {
  GameOptions options{
      .state = PlayerAtLevel(40).With([] { HeadFrameManager::Instance().ChipTask("503", 9, PropFrom::WheelFree); })};
  options.date = QDateTime(QDate(2026, 1, 8), QTime(10, 0), Qt::UTC);
  GameDriver game(std::move(options));
  ASSERT_EQ(Wheel().ChipID(), 31503);
  Wheel().WelfarePoolItems = {WheelPoolItem(31503, 1, 1)};  // the day's free spin draws the last chip
  int flights = 0;
  Mortal listening;
  EventDispatcher::AddEventListener(EventKey::E_HeadFrameFlyFinish, &listening, [&flights] { ++flights; });

  game.OpenPage("UIWheel");
  SpinAndClaim(game, "Free");
  game.WaitForPage("UIHomePage");
  EXPECT_FALSE(GameDriver::IsOpen("UIWheel"));
  EXPECT_EQ(HeadFrameManager::Instance().GetLeftNumByFrameID("503"), 0);
  EXPECT_NE(DataManager::Instance().GetString("HeadFrameIcon"), "503");  // still on its way
  EXPECT_EQ(flights, 0);
  game.WaitUntil([&flights] { return flights == 1; }, "the flight's arrival");
  EXPECT_EQ(DataManager::Instance().GetString("HeadFrameIcon"), "503");
  EXPECT_TRUE(StageDriver::CanTap(GameDriver::Find("UIHomePage", "Panel/Bottom/Root/Info")));  // input is free again
  game.Advance(5);
  EXPECT_TRUE(PageManager::Instance().node().GetAllInChildren<UIFlyObject>().empty()) << "the flying copy is gone";
}

// The first wheel of 2026 ran from 5 to 12 January and offered the chips of frame 503; on the 13th, a day later,
// its buy-chip stage still runs for a player who took part with 3 of its 10 chips.
GameOptions AfterTheFirstWheel() {
  GameOptions options{.state = PlayerAtLevel(40).With([] {
    DataManager::Instance().SetInt("WheelCurrentID", 1);
    HeadFrameManager::Instance().ChipTask("503", 3, PropFrom::WheelFree);
    DataManager::Player().AddProp(10010, 1000, PropFrom::WheelFree);
  })};
  options.date = QDateTime(QDate(2026, 1, 13), QTime(10, 0), Qt::UTC);
  return options;
}

/// After the wheel the home page shows its entry without a countdown, and offers the chips on its own.
void WaitForBuyPage(GameDriver& game) {
  game.WaitForPage("UIHomePage");
  const Node entry = GameDriver::Find("UIHomePage", "WheelEntry");
  ASSERT_TRUE(entry.IsActive());
  EXPECT_FALSE(entry.FindDescendant("Countdown").IsActive());
  game.WaitForPage("UIWheelBuy");
}

TEST(WheelPages, AfterTheWheelTheMissingChipsAreBoughtForCoinsOnce) {
  GameDriver game(AfterTheFirstWheel());
  WaitForBuyPage(game);
  EXPECT_EQ(GameDriver::TextOf("UIWheelBuy", "Count"), "×7");
  EXPECT_EQ(GameDriver::TextOf("UIWheelBuy", "Buy"), "700");
  EXPECT_EQ(Image(GameDriver::Find("UIWheelBuy", "Frame")).GetSprite().Source(),
            CommonMethod::LoadHeadFrame(503).Source());
  const int coins = Coins();
  game.Tap("UIWheelBuy", "Buy");
  game.WaitForPage("GameReward");
  EXPECT_EQ(Coins(), coins - 700);
  EXPECT_EQ(Stored("WheelLastShownBuyPageID"), 1);
  const Json row = LastReportedRow(game, "CoinConsumeNew");
  EXPECT_EQ(row["coinItem"], "WheelEndBuy");
  EXPECT_EQ(row["spendCoin"], 700);
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  EXPECT_EQ(HeadFrameManager::Instance().GetLeftNumByFrameID("503"), 0);

  // One purchase closes the page as bought; the complete frame ends the stage.
  game.WaitForPageClosed("UIWheelBuy");
  EXPECT_EQ(Coins(), coins - 700);
  EXPECT_EQ(Stored("WheelLastShownBuyPageID"), 1);
  Wheel().RefreshWheelData();
  EXPECT_FALSE(Wheel().IsBuyHeadFrameChipStage());
}

TEST(WheelPages, ShortCoinsOpenTheShopAndDecliningMarksTheBuyPageShown) {
  GameOptions options = AfterTheFirstWheel();
  options.state = options.state.With([] { DataManager::Player().DebitBalance(DataManager::Player().GetBalance()); });
  GameDriver game(std::move(options));
  WaitForBuyPage(game);
  game.Tap("UIWheelBuy", "Buy");
  game.WaitForPage("GlyphoraShop");
  EXPECT_EQ(HeadFrameManager::Instance().GetLeftNumByFrameID("503"), 7);
  EXPECT_NE(Stored("WheelLastShownBuyPageID"), 1);
  game.Tap("GlyphoraShop", "CloseButton");
  game.WaitForPageClosed("GlyphoraShop");
  game.Tap("UIWheelBuy", "Cancel");
  game.WaitForPageClosed("UIWheelBuy");
  EXPECT_EQ(Stored("WheelLastShownBuyPageID"), 1);
  EXPECT_TRUE(Wheel().IsBuyHeadFrameChipStage());  // the entry still leads to the chips
  EXPECT_FALSE(Wheel().AutoShowBuyPage());
}

}  // namespace
}  // namespace zg::test
