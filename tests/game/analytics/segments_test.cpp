/*
 * Checks how players are sorted into segments: by threshold texts and pay bands from the
 * configuration, and by the state that the user type manager moves through. The first two tests
 * call the record's parsing directly. The rest run a game, shift stored values or the clock, and
 * read the resulting tag and the "UserTagChange" rows. Pay bands are shared by the whole process,
 * so a test that replaces them loads the current ones again at its end.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/player_tag_on_line_data.h"
#include "game/analytics/segments/campaign_state.h"
#include "game/analytics/user_type_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "platform/settings.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::SizeIs;

TEST(Segments, ThresholdTextsTakeTheirNumbersByOrderAndElseNever) {
  constexpr int kNever = PlayerTagOnLineData::kNever;
  // The names before the colons are ignored: "days:4;levels:9" gives 4 levels and 9 days. A part
  // without exactly one colon, or without a number, becomes kNever in its own place and leaves the
  // other part intact.
  for (const auto& [text, levels, days] : {std::tuple{"level:70;installDays:3", 70, 3},
                                           {"days:4;levels:9", 4, 9},
                                           {"level:x;installDays:3", kNever, 3},
                                           {"level:5", 5, kNever},
                                           {"level5;installDays:7", kNever, 7},
                                           {"level:1:2;installDays:7", kNever, 7},
                                           {"", kNever, kNever}}) {
    PlayerTagOnLineData record;
    record.CampaignToFreeCondition = text;
    EXPECT_EQ(record.GetCampaignToFreeConfig(), (PlayerTagOnLineData::Stay{levels, days})) << text;
  }
}

TEST(Segments, ThePayBandIsTheFirstWhoseBoundsHoldTheSpend) {
  GameDriver game(PlayerAtLevel(3));
  PlayerTagOnLineData builtIn;
  // Loads this record's bands into the shared state that the static GetVipPlayerTag reads, so it
  // must run before the lookups.
  builtIn.SubVipLevel();
  // Spend is given in cents and an upper bound belongs to its band: 1500 is still pay_low, 1501 is
  // pay_mid.
  for (const auto& [cents, band] : {std::pair{1, "pay_low"},
                                    {1500, "pay_low"},
                                    {1501, "pay_mid"},
                                    {10000, "pay_high"},
                                    {30001, "pay_superhuge"},
                                    {9999900, "pay_superhuge"}}) {
    EXPECT_EQ(PlayerTagOnLineData::GetVipPlayerTag(cents), band) << cents;
  }
  // Outside every band: pay_low, and an exception that becomes an error row.
  for (const int cents : {0, 9999901}) {
    EXPECT_EQ(PlayerTagOnLineData::GetVipPlayerTag(cents), "pay_low") << cents;
    // Each round expects exactly one fault, which relies on TakeFaults emptying the list it
    // returns.
    EXPECT_THAT(game.TakeFaults().filter("Unknown VIPPlayer Level"), SizeIs(1));
  }
  const Json errorRow = LastReportedRow(game, Settings::Current().errorLogTable);
  EXPECT_THAT(JsonText(errorRow, "errorType").toStdString(), testing::HasSubstr("Unknown VIPPlayer Level"));

  // A repeated band keeps its first bounds; one that does not read is left out.
  PlayerTagOnLineData odd;
  odd.BusinessTags = "pay_mid:0,10;pay_mid:10,20;pay_high:x,30;;pay_huge:20;pay_superhuge:20,50";
  odd.SubVipLevel();
  // 1500 cents are 15, which only the repeated pay_mid:10,20 would hold. As the first bounds 0 to
  // 10 stay, the spend is outside every band and gives pay_low with one fault. 999 cents are 9.99
  // and fit.
  EXPECT_EQ(PlayerTagOnLineData::GetVipPlayerTag(1500), "pay_low");
  EXPECT_THAT(game.TakeFaults(), SizeIs(1));
  EXPECT_EQ(PlayerTagOnLineData::GetVipPlayerTag(999), "pay_mid");
  EXPECT_EQ(PlayerTagOnLineData::GetVipPlayerTag(2500), "pay_superhuge");
  // Puts the bands of the current record back for later tests.
  PlayerTagOnLineData::Current().SubVipLevel();
}

/// A player whose wait for the attribution has ended in `campaign`.
struct CampaignPlayer {
  CampaignPlayer() {
    game.Advance(31);
    EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::campaign);
  }

  /// As if the segment had been entered long ago, many levels back.
  void PassThresholds(bool days, bool levels) const {
    // The thresholds measure the distance from the stored entry values, so moving these back
    // stands in for days and levels played.
    if (days) UPlayerPrefs::SetInt(CampaignState::kInstallDayKey, -100);
    if (levels) UPlayerPrefs::SetInt(CampaignState::kLevelKey, DataManager::Player().PlayLevel - 500);
  }
  // Raises the event without changing the level, which gives the segment occasion to compare its
  // thresholds.
  void ReachNewLevel() const { EventDispatcher::TriggerEvent(EventKey::MaxMainLevelChange, false, false); }
  size_t TagChanges() { return ReportedRows(game, "UserTagChange").size(); }

  GameDriver game{PlayerAtLevel(8)};
};

TEST(Segments, PassingBothThresholdsAtOnceChangesTheSegmentOnce) {
  CampaignPlayer player;
  const size_t before = player.TagChanges();
  player.PassThresholds(/*days=*/true, /*levels=*/true);
  // Either threshold alone could end the campaign, so one event with both passed must not report
  // the change twice.
  player.ReachNewLevel();
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::user_free);
  EXPECT_EQ(player.TagChanges(), before + 1);
  EXPECT_EQ(JsonText(LastReportedRow(player.game, "UserTagChange"), "userType"), "user_free");
}

TEST(Segments, APurchaseWinsOverTheThresholdsOfTheCampaign) {
  CampaignPlayer player;
  player.PassThresholds(/*days=*/true, /*levels=*/true);
  // Bought before the event, so both reasons to leave the campaign exist when it arrives. The
  // second event shows that the passed thresholds do not move a paying player on to user_free.
  PlayerBehaiverData::Instance().UserBuy("coins_small", 499);
  player.ReachNewLevel();
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_low);
  player.ReachNewLevel();
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_low);
}

TEST(Segments, ARestartInTheCampaignLoadsItWithoutRewritingWhenItWasEntered) {
  CampaignPlayer player;
  // Differs from the current level, so a rewrite while loading would show in the check below.
  const int entered = DataManager::Player().PlayLevel - 3;  // still within the threshold
  UPlayerPrefs::SetInt(CampaignState::kLevelKey, entered);
  const size_t changes = player.TagChanges();
  player.game.Restart();
  player.game.Advance(1);
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::campaign);
  EXPECT_EQ(UPlayerPrefs::GetInt(CampaignState::kLevelKey), entered);
  EXPECT_EQ(player.TagChanges(), changes);
}

TEST(Segments, AnAttributionAnswerEndsTheWaitSoItsTimerChangesNothingLater) {
  GameOptions options;
  options.settings.installCampaign = "sommer_highiap_de";
  GameDriver game(std::move(options));
  // Longer than the 31 seconds after which other players here have left the wait, so a timer still
  // running would have struck and added a second row.
  game.Advance(40);
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::highiap);
  EXPECT_EQ(UPlayerPrefs::GetString("FirstPlayerTag"), "highiap");
  const std::vector<Json> changes = ReportedRows(game, "UserTagChange");
  ASSERT_THAT(changes, SizeIs(1));
  EXPECT_EQ(JsonText(changes.front(), "userType"), "highiap");
}

TEST(Segments, AStoredCodeThatNamesNoStateLeavesTheTagUnknown) {
  GameDriver game(PlayerAtLevel(5));
  UPlayerPrefs::SetInt(UserTypeManager::kStateKey, 2042);
  game.Restart();
  // Enough time for a waiting player to become campaign; with this code the tag stays unknown.
  game.Advance(31);
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::unknown);
}

}  // namespace
}  // namespace zg::test
