/*
 * Checks the season rules, tier unlocking, daily rights, reward replacement and store purchase of
 * BattlePassManager without opening the pass's own page. The tests steer the manager through the
 * server time, the player's level and the stored JSON record, then read its public state. A change
 * to the record takes effect once InitData() has loaded it, and points become unlocked tiers in
 * CheckLevelPass(). Check() joins the running season, so tests that need a joined pass call it
 * first.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "engine/base/json.h"
#include "game/battlepass/battle_pass_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/home/themes/theme_manager.h"
#include "game/shop/shop_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using Buy = BattlePassBuyState;

// Length expected of the reward lists and of the claim and unlock flags, on both the free and the
// paid track.
constexpr int kTiers = 10;

// Moves the game's clock within a running game. The manager then answers for the new time at its
// next call, without a restart.
void SetServerTime(const QDateTime& utc) { GameManager::Instance().UpdateTimeStamp(utc.toMSecsSinceEpoch()); }

// Midnight UTC plus some seconds, to reach the edges of a season: 1 is the first second after
// midnight and 86399 is 23:59:59.
QDateTime At(int year, int month, int day, int seconds = 0) {
  return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC).addSecs(seconds);
}

// Text that does not parse gives a default Json here, so a missing record shows up as a failed
// comparison instead of an exception.
Json StoredRecord() { return ParseJson(UPlayerPrefs::GetString(BattlePassManager::kArchiveKey)).value_or(Json()); }

/// Rewrites one member of the stored record and loads it again.
void Rewrite(const char* key, const Json& value) {
  Json record = StoredRecord();
  // A null value removes the member, which is how a test imitates a record written before that
  // member existed.
  if (value.is_null()) {
    record.erase(key);
  } else {
    record[key] = value;
  }
  UPlayerPrefs::SetString(BattlePassManager::kArchiveKey, DumpJson(record));
  BattlePassManager::Instance().InitData();
}

TEST(BattlePass, SeasonsOpenStrictlyBetweenTheirTimesAndOnlyPastTheUnlockLevel) {
  GameDriver game(PlayerAtLevel(40));
  BattlePassManager& pass = BattlePassManager::Instance();
  ASSERT_TRUE(pass.IsInitSucess());
  struct Case {
    QDateTime time;
    // The season number equals the month in 2026; 0 means that no season is running.
    int season;
  };
  // One season a month, numbered from January 2026.
  for (const Case& run : {Case{At(2026, 6, 10), 6}, Case{At(2026, 7, 1), 0}, Case{At(2026, 7, 1, 1), 7},
                          Case{At(2026, 7, 31, 86399), 7}, Case{At(2025, 12, 31), 0}}) {
    SetServerTime(run.time);
    // Both ends are exclusive. At 1 July 00:00:00 June has ended and July has not begun, so the
    // answer is 0; one second later it is 7. The last day of 2025 lies before the first season.
    EXPECT_EQ(pass.GetNowChapterId(), run.season) << run.time.toString().toStdString();
    EXPECT_EQ(pass.GetBattleState(), run.season ? BattlePassBattleState::E_Gaming : BattlePassBattleState::E_NotGaming);
  }

  // The loop above ended at a time without a season, where joining would fail at any level. Going
  // back to June leaves the level as the sole difference between the next two cases.
  SetServerTime(At(2026, 6, 10));
  for (const auto& [level, joinable] : {std::pair{40030, false}, std::pair{40031, true}}) {
    DataManager::Player().CurrentLevel = level;
    EXPECT_EQ(pass.IsCanJoinNowGame(), joinable) << level;
  }
}

TEST(BattlePass, JoiningStartsTheSeasonAndPointsUnlockTiersOnBothTracks) {
  // The stored pass is left out so that the home page finds a season not yet joined and announces
  // it.
  GameDriver game(PlayerAtLevel(40).Without("battlepass"));
  BattlePassManager& pass = BattlePassManager::Instance();
  // The home page announced the season and joined it.
  game.WaitForPage("UIBattlePassBegin");
  EXPECT_EQ(pass.EndTime(), At(2026, 7, 1));
  EXPECT_FALSE(pass.IsShowBeginPage());
  EXPECT_FALSE(pass.IsNeedInspectTicket());
  EXPECT_EQ(pass.BuyState, Buy::E_NotBuy);
  // The level at joining is recorded because the points of older records are worked out from it
  // further down.
  EXPECT_EQ(pass.JoinedLevelNum, 40039);
  EXPECT_EQ(pass.FreeItemIsUnlockStateList, std::vector<bool>(kTiers, false));
  EXPECT_EQ(pass.PayItemHasClaimStateList, std::vector<bool>(kTiers, false));
  EXPECT_EQ(pass.FreeItemsList()->size(), kTiers);
  EXPECT_EQ(pass.PayItemsList()->size(), kTiers);
  EXPECT_EQ(pass.LevelCountToRewardList()->size(), kTiers);
  EXPECT_FALSE(pass.HasRedPoint());
  EXPECT_EQ(StoredRecord()["joinState"], 1);

  // Tiers unlock at 2, 4, 7 ... points, and points go on past the last.
  struct Case {
    int points;
    int unlocked;
  };
  for (const Case& run : {Case{1, 0}, Case{4, 2}, Case{6, 2}, Case{7, 3}, Case{37, 10}, Case{80, 10}}) {
    Rewrite("completeNewLevelNumAfterEnterBattlepass", std::to_string(run.points));
    // The count alone opens no tier; this call compares it with the tiers' needs. With 6 points
    // the needs 2 and 4 are met but not 7, so two tiers are open, and 80 points open no more than
    // the ten there are.
    pass.CheckLevelPass();
    EXPECT_EQ(pass.GetCompleteLevelTotalCount(), run.points);
    EXPECT_EQ(std::ranges::count(pass.FreeItemIsUnlockStateList, true), run.unlocked) << run.points;
    // The paid track unlocks in step with the free one even though the pass is not bought. Buying
    // decides about claiming, not about unlocking.
    EXPECT_EQ(pass.PayItemIsUnlockStateList, pass.FreeItemIsUnlockStateList);
    EXPECT_EQ(pass.HasRedPoint(), run.unlocked > 0);
  }

  // A record written before the points were kept counts them from the levels passed since joining.
  DataManager::Player().CurrentLevel = 40046;
  Rewrite("completeNewLevelNumAfterEnterBattlepass", nullptr);
  // 40046 less the 40039 recorded at joining gives 7. The result is written back to the record as
  // text, the form in which points are stored.
  EXPECT_EQ(pass.GetCompleteLevelTotalCount(), 7);
  EXPECT_EQ(StoredRecord()["completeNewLevelNumAfterEnterBattlepass"], "7");
}

TEST(BattlePass, UnreadableOrShortRecordsAreMadeWhole) {
  GameDriver game(PlayerAtLevel(40));
  BattlePassManager& pass = BattlePassManager::Instance();
  // Joins the season first, so that there is a full record for Rewrite() to change.
  pass.Check();
  Rewrite("freeItemHasClaimStateList", Json::array({true, false, true}));
  // The three stored flags keep their places and the missing seven are filled with false, so code
  // that indexes by tier finds all ten.
  EXPECT_EQ(pass.FreeItemHasClaimStateList.size(), kTiers);
  EXPECT_TRUE(pass.FreeItemHasClaimStateList[2]);
  EXPECT_FALSE(pass.FreeItemHasClaimStateList[9]);

  // Unreadable text is no record: the home page's check joins the season afresh.
  UPlayerPrefs::SetString(BattlePassManager::kArchiveKey, "{\"joinState\": 1,");
  pass.InitData();
  EXPECT_EQ(pass.BuyState, Buy::E_NotBuy);
  EXPECT_EQ(pass.FreeItemHasClaimStateList, std::vector<bool>(kTiers, false));
  EXPECT_EQ(StoredRecord()["joinState"], 1);
}

TEST(BattlePass, ABoughtPassGivesOneShopBonusADayAndBetterPaidVideos) {
  GameDriver game(PlayerAtLevel(40));
  BattlePassManager& pass = BattlePassManager::Instance();
  pass.Check();
  EXPECT_FALSE(pass.HasShopDailyRight());
  EXPECT_FALSE(pass.HasAdDailyRight());
  pass.SetBought();
  EXPECT_EQ(StoredRecord()["buyState"], 1);

  EXPECT_TRUE(pass.HasShopDailyRight());
  EventDispatcher::TriggerEvent(EventKey::E_BattlePassConsumeDailyRight, BattlePassConsume::E_Ad);
  // The shop bonus and the paid videos are separate rights: using the video right leaves the
  // shop's untouched.
  EXPECT_TRUE(pass.HasShopDailyRight());
  EventDispatcher::TriggerEvent(EventKey::E_BattlePassConsumeDailyRight, BattlePassConsume::E_Shop);
  EXPECT_FALSE(pass.HasShopDailyRight());

  EXPECT_EQ(pass.BattlePassVideoCoins(), 60);
  // The loop below uses up exactly three videos, so a different target would make its checks
  // meaningless.
  ASSERT_EQ(pass.BattlePassAdTargetNum(), 3);
  for (int video = 0; video < 3; ++video) {
    EXPECT_TRUE(pass.HasAdDailyRight()) << video;
    pass.ConsumeAdDailyRight();
  }
  EXPECT_FALSE(pass.HasAdDailyRight());
  EXPECT_EQ(pass.GetAdHasCompleteNum(), 3);

  // Rights return with the new day, here at 01:00 UTC on 11 June, and the video count starts again
  // at 0.
  SetServerTime(At(2026, 6, 11, 3600));
  EXPECT_TRUE(pass.HasShopDailyRight());
  EXPECT_TRUE(pass.HasAdDailyRight());
  EXPECT_EQ(pass.GetAdHasCompleteNum(), 0);

  // The next season is joined afresh: unbought, with new flags and without the old days.
  pass.FreeItemHasClaimStateList[0] = true;
  // Saves a claimed flag in the old season, so the empty flags after joining season 7 prove a
  // reset and not a record that never held a claim.
  pass.SaveBattlePassArchiveCacheData();
  SetServerTime(At(2026, 7, 2));
  EXPECT_TRUE(pass.IsShowBeginPage());
  pass.Check();
  EXPECT_EQ(pass.BuyState, Buy::E_NotBuy);
  EXPECT_EQ(pass.FreeItemHasClaimStateList, std::vector<bool>(kTiers, false));
  EXPECT_FALSE(pass.HasShopDailyRight());
  EXPECT_EQ(StoredRecord()["buyDateList"], Json::array());
  EXPECT_EQ(StoredRecord()["joinedChapterId"], 7);
}

TEST(BattlePass, OwnedPaidRewardsShowTheirReplacementUntilClaimed) {
  GameDriver game(PlayerAtLevel(40));
  BattlePassManager& pass = BattlePassManager::Instance();
  pass.Check();
  ASSERT_EQ(pass.ThemeId(), "301");
  // Rewards are written as id and amount with a comma between them; a tier with more than one
  // reward joins them with an ampersand.
  EXPECT_EQ(pass.ThemeIdReplace(), "10010,500");
  EXPECT_EQ(pass.HeadFrameIdReplace(), "10015,600");
  EXPECT_EQ(pass.HeadIconIdReplace(), "10010,300");
  const QString lastTier = pass.PayItemsList()->back();
  EXPECT_EQ(lastTier, "301,1");
  EXPECT_FALSE(pass.IsBattlePassRewardClaimed(301));

  // Each unclaimed tier logs what it found of the frame and the icon.
  const auto logged = [&game](const QString& line) {
    return std::ranges::count_if(game.Errors(), [&line](const QString& error) { return error.contains(line); });
  };
  // Earlier calls may have logged the same lines, so the counts are taken now and the checks look
  // at the increase.
  const auto frameLines = logged("headFrameBool: False");
  const auto iconLines = logged("HeadIconIdBool: False");
  ThemeManager::Instance().UnlockTheme(301, /*isJump=*/false);
  EXPECT_EQ(pass.PayItemsList()->back(), "10010,500");
  // One call of PayItemsList() logs a line for each of the ten unclaimed tiers. An extra call in
  // between would break these counts.
  EXPECT_EQ(logged("headFrameBool: False") - frameLines, kTiers);
  EXPECT_EQ(logged("HeadIconIdBool: False") - iconLines, kTiers);
  pass.PayItemHasClaimStateList.back() = true;
  // A claimed tier shows its original reward again, although the theme is owned, because the
  // player received it from here.
  EXPECT_EQ(pass.PayItemsList()->back(), "301,1");
  // The second call skips the claimed tier and logs nine lines: 10 + 9 = 19, or 2 * 10 - 1.
  EXPECT_EQ(logged("headFrameBool: False") - frameLines, 2 * kTiers - 1);
  EXPECT_TRUE(pass.IsBattlePassRewardClaimed(301));

  struct Case {
    const char* tier;
    const char* result;
  };
  for (const Case& run :
       {Case{"11,1", "10010,50"}, Case{"10011,1&11,1", "10011,1&10010,50"}, Case{"11,2&5011,1", "11,2&5011,1"}}) {
    // The whole id has to match, so 10011 and 5011 stay although they contain 11. An entry of two,
    // such as 11,2, is left alone too.
    EXPECT_EQ(BattlePassManager::ReplaceItem(run.tier, "11", "10010,50"), run.result) << run.tier;
  }
}

TEST(BattlePass, APassThatTheStoreReportsWithNoPageWaitingIsStillBought) {
  GameDriver game(PlayerAtLevel(40));
  game.Advance(1);
  BattlePassManager& pass = BattlePassManager::Instance();
  ASSERT_EQ(pass.GetProductId(), "com.plinthop.zeilgrund.de_battlepass");
  // A purchase that no page waits for, as when its page has gone before the store reports.
  ShopManager::Instance().BuyProduct(*pass.GetProductId(), {});
  // Asking the store is not yet a purchase; the state changes after the payment on the store's
  // sheet.
  EXPECT_EQ(pass.BuyState, Buy::E_NotBuy);
  game.TapWhenReady(game.GetStandIns().store->Sheet().Find("Sheet/PayButton"));
  game.Step(2);
  EXPECT_EQ(pass.BuyState, Buy::E_Buyed);
  EXPECT_TRUE(pass.HasShopDailyRight());
}

}  // namespace
}  // namespace zg::test
