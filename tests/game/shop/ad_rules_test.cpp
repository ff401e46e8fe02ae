/*
 * Checks when the game may show interstitials, banners and free prop offers. Most tests write the
 * stored counters first, then build a rule object, call Init, hand it a config row where needed
 * and ask whether it allows a show. The last test goes through the running game instead, from the
 * idle interstitial to buying remove-ads. Stored times are taken relative to DeviceClock, so the
 * rules see an age and not a fixed date.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/player/prop_ids.h"
#include "game/shop/ad_manager.h"
#include "game/shop/ads/ad_time.h"
#include "game/shop/ads/free_prop_ad_logic.h"
#include "game/shop/ads/inter_ad_logic.h"
#include "game/shop/pages/ui_glyphora_shop.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"

namespace zg::test {
namespace {

const QDateTime kNow(QDate(2026, 6, 10), QTime(10, 0), Qt::UTC);

// Stands in for an earlier interstitial by writing its time, that day's count and the levels
// finished since. Call it before the rule's Init, as the tests here do.
void SetLastShow(const QDateTime& when, int showsThatDay, int levelsSince) {
  DataManager& data = DataManager::Instance();
  ad_time::Write("ADInterWatchedTimesToday", when);
  data.SetInt("ADInterShowTimesToday", showsThatDay);
  data.SetInt("ADInterCompleteLevelsSinceLastShow", levelsSince);
}

TEST(AdRules, InterstitialsKeepTheirSpacingAndTheirDailyCap) {
  GameDriver game(PlayerAtLevel(30));
  struct Case {
    const char* what;
    qint64 secondsAgo;
    int shows;
    int levels;
    bool allowed;
    ShowInterReason reason;
  };
  // Both thresholds are met exactly: 300 seconds pass with no level finished, and 5 levels pass at
  // 200 seconds, while 4 levels do not. Twenty shows block even 400 seconds and 9 levels, but the
  // same twenty from 86400 seconds ago no longer count.
  const std::vector<Case> cases = {
      {"time enough", 300, 1, 0, true, ShowInterReason::Time},
      {"levels enough", 200, 1, 5, true, ShowInterReason::Level},
      {"neither", 200, 1, 4, false, ShowInterReason::Level},
      {"the day's cap", 400, 20, 9, false, ShowInterReason::Level},
      {"yesterday's cap", 86400, 20, 0, true, ShowInterReason::Time},
  };
  for (const Case& each : cases) {
    SetLastShow(DeviceClock::Now().addSecs(-each.secondsAgo), each.shows, each.levels);
    InterADLogic rule;
    rule.Init();
    EXPECT_EQ(rule.CanShowInter(), each.allowed) << each.what;
    // A refused case has no meaningful reason; the value in its row only fills the field.
    if (each.allowed) EXPECT_EQ(rule.Reason(), each.reason) << each.what;
  }
}

// The unlock is judged at loading with the default level 15, before any row of the segment has come.
TEST(AdRules, UnlockingIsJudgedAtLoadingAndAllowsOneAtOnce) {
  ADConfig row;
  row.InterstitialBeginLevel = 20;
  row.InterstitialWaitTime = 300;
  row.InterstitialCompleteLevel = 5;
  row.InterstitialMaxCount = 20;
  {
    // At 17 the player counts as unlocked although the row asks for 20: the day's cap holds, and then the time.
    GameDriver game(PlayerAtLevel(17));
    // Level 17 lies between the default 15 and the row's 20, so it shows which of the two decided.
    // The stored values are the same as for the locked player below, who gets the opposite answer
    // once unlocked.
    SetLastShow(DeviceClock::Now().addSecs(-10), 20, 0);
    InterADLogic capped;
    capped.Init();
    capped.RefreshConfig(row);
    EXPECT_FALSE(capped.CanShowInter());
    // Both the time and the 9 levels would now be enough, and the reason is still Time: the time
    // is what the rule reports when both hold.
    SetLastShow(DeviceClock::Now().addDays(-1), 0, 9);
    InterADLogic unlocked;
    unlocked.Init();
    unlocked.RefreshConfig(row);
    EXPECT_TRUE(unlocked.CanShowInter());
    EXPECT_EQ(unlocked.Reason(), ShowInterReason::Time);
  }
  {
    // At 12 the player is locked, and stays so up to 20 whatever the day's count; above it one comes at once.
    GameDriver game(PlayerAtLevel(12));
    SetLastShow(DeviceClock::Now().addSecs(-10), 20, 0);
    InterADLogic locked;
    locked.Init();
    locked.RefreshConfig(row);
    EXPECT_FALSE(locked.CanShowInter());
    // Level 12 is above 11, so this second refresh unlocks the player. One interstitial is allowed
    // at once, although the last was 10 seconds ago and the day's 20 are used up, and its reason
    // is Level.
    row.InterstitialBeginLevel = 11;
    locked.RefreshConfig(row);
    EXPECT_TRUE(locked.CanShowInter());
    EXPECT_EQ(locked.Reason(), ShowInterReason::Level);
  }
}

// The counters of the day are reset on another date, also on the same day of another month.
TEST(AdRules, ANewDayIsAnotherDateNotAnotherDayOfTheMonth) {
  GameDriver game(PlayerAtLevel(30));
  const QDateTime now = DeviceClock::Now();
  EXPECT_FALSE(ad_time::IsNewDay(now.addSecs(-60)));
  EXPECT_TRUE(ad_time::IsNewDay(now.addMonths(-1)));
  EXPECT_TRUE(ad_time::IsNewDay(now.addDays(-1)));

  // The 20 shows belong to a date a month back, so after Init the count reads 0 and the cap no
  // longer holds.
  SetLastShow(now.addMonths(-1), 20, 0);
  InterADLogic rule;
  rule.Init();
  EXPECT_EQ(rule.ShowTimesToday(), 0);
  EXPECT_TRUE(rule.CanShowInter());
  // A key never written reads as the start of 1970, so a missing time counts as long ago.
  EXPECT_EQ(ad_time::Read("NoSuchKey"), QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
}

TEST(AdRules, FreePropsAreUnlimitedEarlyThenCountedAndExcludedPropsNeverOffered) {
  GameDriver game(PlayerAtLevel(30));
  FreePropADLogic rule;
  rule.Init();
  ADConfig row;
  row.FreePropLimitLevel = 40099;
  row.FreePropLimitTimes = 2;
  row.FreePropExcludeIDs = "10003&x";
  rule.RefreshConfig(row);
  // The ids are split at "&", and a part that is no number stays in the list as 0.
  EXPECT_THAT(rule.mExcludeProps, testing::ElementsAre(10003, 0));
  EXPECT_TRUE(rule.CanShowFreePropPanel(10002));
  // An excluded prop is refused even while the offers are still unlimited.
  EXPECT_FALSE(rule.CanShowFreePropPanel(10003));

  rule.limitLevel = 40000;  // the player is past it now
  // With a limit of 2 the offer stands at 0 and 1 counted videos and ends at 2. The rule hears of
  // each reward through the dispatcher, not by a direct call.
  for (int video = 0; video < 2; ++video) {
    EXPECT_TRUE(rule.CanShowFreePropPanel(10002));
    EventDispatcher::TriggerEvent(EventKey::E_ADVideoGetReward, AdAddress::hint1AD);
  }
  EXPECT_FALSE(rule.CanShowFreePropPanel(10002));
}

TEST(AdRules, PastTheUnlockLevelTheInterstitialAndTheBannerShowAndRemoveAdsEndsBoth) {
  GameDriver game(PlayerAtLevel(30));
  game.WaitUntil([] { return ADManager::Instance().Initialized(); }, "the advertising library", 15);
  BoardPlayer player(game);
  player.StartLevel();
  PlaceholderAds& ads = *game.GetStandIns().ads.operator->();
  EXPECT_TRUE(ads.BannerShown());

  int interstitials = 0;
  const auto shown = EventDispatcher::Subscribe(EventKey::E_ADInterStartShow, [&](bool passLevel) {
    // False marks this as the idle interstitial and not the one after a passed level.
    EXPECT_FALSE(passLevel);
    ++interstitials;
  });
  // Three minutes without a move bring the idle interstitial; it takes the focus and closes by itself.
  game.WaitUntil([&] { return static_cast<bool>(ads.Card()); }, "the interstitial", 200);
  EXPECT_EQ(interstitials, 1);
  game.WaitUntil([&] { return !ads.Card(); }, "the interstitial to close", 10);
  EXPECT_EQ(ADManager::Instance().InterShowedToday(), 1);

  const Node props = GameDriver::Find("UIGameMenu", "Props");
  // Must be read while the banner is still up, since the later check measures the move from here.
  const float withBanner = props.LocalPosition().y;
  // The player buys remove-ads in the shop.
  game.TapWhenReady(Scene::Root().FindDescendant("MainUI").Require("Top/Gold/Button"));
  game.WaitForPage("GlyphoraShop");
  for (const auto& cell : PageManager::Instance().GetActivePage<UIGlyphoraShop>("GlyphoraShop")->Items()) {
    if (cell->Data().ProductID() == ShopManager::RemoveADProductID)
      game.TapWhenReady(cell->Root().Find("Panel/BuyButton"));
  }
  game.TapWhenReady(game.GetStandIns().store->Sheet().Find("Sheet/PayButton"));
  game.WaitForPage("GameReward");
  EXPECT_EQ(DataManager::Player().GetPropCount(kRemoveAdsId), 1);
  EXPECT_FALSE(ads.BannerShown());
  EXPECT_FLOAT_EQ(props.LocalPosition().y, withBanner - 150);  // the props move down into the banner's room
  EXPECT_FALSE(ADManager::Instance().CanShowBanner());
  // 99 finished levels are far more than the spacing asks, and only one interstitial was shown
  // today, so the refusal comes from remove-ads.
  DataManager::Instance().SetInt("ADInterCompleteLevelsSinceLastShow", 99);
  EXPECT_FALSE(ADManager::Instance().CanShowInter());
}

}  // namespace
}  // namespace zg::test
