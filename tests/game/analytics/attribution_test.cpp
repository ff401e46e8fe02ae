/*
 * Checks how an install attribution answer is parsed and what a game does with it over two
 * launches. The first test hands text straight to the parser. The second gives each launch a
 * different campaign, then compares the stored first answer, the data SDK's copy and the reported
 * rows.
 */
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/analytics/af_conversion_entity.h"
#include "game/analytics/appsflyer_manager.h"
#include "game/board/game_controller.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::HasSubstr;

TEST(Attribution, MembersThatTheAnswerLacksKeepTheirInitialValues) {
  const std::optional<AFConversionEntity> bare = AFConversionEntity::Parse(R"({"campaign":"c","af_tranid":"7"})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->campaign, "c");
  EXPECT_EQ(bare->af_tranid, "7");
  EXPECT_EQ(bare->install_time, std::nullopt);
  EXPECT_EQ(bare->is_first_launch, std::nullopt);
  EXPECT_EQ(bare->af_message, std::nullopt);
  EXPECT_TRUE(bare->media_source.isEmpty());
  EXPECT_TRUE(bare->orig_cost.isEmpty());
  // An array is valid JSON, yet Parse returns an empty optional for it, not an entity with default
  // members.
  EXPECT_FALSE(AFConversionEntity::Parse("[1]"));
}

TEST(Attribution, EveryStartIsForwardedButOnlyTheFirstAnswerIsKeptAndOnlyANewInstallIsReported) {
  GameOptions options;
  options.settings.installCampaign = "erste_welle";
  GameDriver game(std::move(options));
  game.Advance(2);
  EXPECT_FALSE(game.GetStandIns().attribution->IsDebug());
  EXPECT_THAT(UPlayerPrefs::GetString(AppsflyerManager::kFirstReplyKey).toStdString(), HasSubstr("erste_welle"));
  EXPECT_EQ(JsonText(LastReportedRow(game, "BaseData"), "CampaignId"), "erste_welle");
  // Taken before the restart, so the last check compares against this run's own count, not a fixed
  // number.
  const size_t reported = ReportedRows(game, "InitialValue").size();

  // Once the first pause in a level has been reported, the install is no longer new.
  DataManager::Instance().SetBool(GameController::kFirstPauseReportedKey, true);
  game.Quit();
  game.Start();
  game.GetStandIns().attribution->SetConversionData(R"({"af_status":"Non-organic","campaign":"zweite_welle"})");
  game.FinishLaunch();
  game.Advance(2);
  EXPECT_THAT(UPlayerPrefs::GetString(AppsflyerManager::kFirstReplyKey).toStdString(), HasSubstr("erste_welle"));
  // The SDK holds the second answer while the stored text above still names the first, which tells
  // forwarding from keeping.
  EXPECT_THAT(game.GetStandIns().dataSdk->GetAttributionData("appsflyer").toStdString(), HasSubstr("zweite_welle"));
  EXPECT_EQ(ReportedRows(game, "InitialValue").size(), reported);
}

}  // namespace
}  // namespace zg::test
