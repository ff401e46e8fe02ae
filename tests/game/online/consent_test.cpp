/*
 * Checks when the game may ask for tracking consent and how a related page behaves. The checks run
 * through the single GameAuthManager instance, whose stored prompt records decide whether a
 * configured row may prompt again. A GameDriver is created first in each test, since the managers
 * and pages used afterwards belong to the running game.
 */
#include <gmock/gmock.h>

#include "game/core/host/native_bridge.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/consent/ui_app_ad_trace.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

GameAuthManager& Auth() { return GameAuthManager::Instance(); }

TEST(Consent, ThisPlatformNeverPromptsAndTheLevelEndDoesNotWait) {
  GameDriver game(PlayerAtLevel(30));
  for (const ATTCheckPos pos : {ATTCheckPos::EnterHome, ATTCheckPos::EnterNormalLevel, ATTCheckPos::FinishLevel})
    Auth().CheckAuth(pos, "UIHomePage");
  const TaskHandle check = StartTask(Owner::Scene(), Auth().CheckAuthOnFinishLevel());
  // The task has to be over before any game time passes; one still running would keep the level
  // end waiting.
  EXPECT_FALSE(check.IsRunning());
  game.Advance(1);
  EXPECT_FALSE(GameDriver::IsOpen(UIAppAdTrace::kName));
  EXPECT_FALSE(Auth().IdfaAuthing);
}

TEST(Consent, APromptComesAgainOnlyPastAHigherThreshold) {
  GameDriver game(PlayerAtLevel(3));
  const QString group = NativeBridge::GetUserIDGroup() == UserIDGroup::U_A ? "A" : "B";
  ATTConfig config;
  config.Id = 1001;
  config.Mode = 2;
  // The empty part between the two ampersands and the x are both dropped, which leaves three
  // thresholds.
  config.Level = "40005&&40020&x&40050";
  config.UserIDGroup = group;
  EXPECT_EQ(GameAuthManager::GetPromptLevels(config), (std::vector<int>{40005, 40020, 40050}));

  EXPECT_FALSE(Auth().IsNeedPropmt(config, 40004));
  EXPECT_TRUE(Auth().IsNeedPropmt(config, 40025));
  Auth().SavePromptRecord(ATTPromptRecord{1001, 40025});
  // 40040 has passed 40005 and 40020, just as 40025 had, so nothing new is reached; 40055 also
  // passes 40050.
  EXPECT_FALSE(Auth().IsNeedPropmt(config, 40040));
  EXPECT_TRUE(Auth().IsNeedPropmt(config, 40055));

  Auth().LoadPromptRecords();  // The records outlast the run.
  EXPECT_FALSE(Auth().IsNeedPropmt(config, 40040));

  config.Level = "40050&40005&40020";  // The table need not list them in order.
  EXPECT_FALSE(Auth().IsNeedPropmt(config, 40040));
  EXPECT_TRUE(Auth().IsNeedPropmt(config, 40055));

  config.UserIDGroup = group == "A" ? "B" : "A";
  EXPECT_FALSE(Auth().IsNeedPropmt(config, 40055)) << "another group's row";
}

TEST(Consent, TheRewardPageShowsItsCloseButtonAfterADelay) {
  GameDriver game(PlayerAtLevel(3));
  game.OpenPage(UIAppAdTrace3::kName);
  const Node close = GameDriver::Find(UIAppAdTrace3::kName, "CloseButton");
  EXPECT_FALSE(close.IsActive());
  game.Advance(1.7);
  EXPECT_TRUE(close.IsActive());
  game.Tap(UIAppAdTrace3::kName, "Button");
  game.WaitForPageClosed(UIAppAdTrace3::kName);
}

}  // namespace
}  // namespace zg::test
