/*
 * Starts the game on a desktop host and checks what passes through the bridge: device facts coming
 * in, notifications and events going out, and what a host that does not answer does to both. Facts
 * that were read end up in DataManager, so the tests compare the bridge's answers with the stored
 * values, before and after restarts. Tests that need a host build a GameDriver first; the JSON
 * test needs none.
 */
#include "game/core/host/native_bridge.h"

#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/core/files/file_utils.h"
#include "game/data/data_manager.h"
#include "platform/journal.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

TEST(NativeBridge, TheGroupFollowsTheDeviceIdAndTheFactsAreReadOnlyOnce) {
  GameDriver game({.offline = true});
  const QString firstId = NativeBridge::GetUserId();
  EXPECT_EQ(DataManager::Instance().GetString("ScreenSize"), "1920x1080");

  // The cases lie on both sides of a boundary between 8f and 90: 0f and 8f give U_B, 90 and a0
  // give U_A. The id file is replaced before Restart, so the restarted game finds the new id.
  for (const auto& [id, group] : {std::pair{"0f", "U_B"}, {"8f", "U_B"}, {"90", "U_A"}, {"a0", "U_A"}}) {
    FileUtils::CreateFile(game.DataDir() + '/' + DesktopHost::kDeviceIdFile, id);
    game.Restart();
    EXPECT_EQ(NativeBridge::GetUserId(), id);
    EXPECT_EQ(UserIDGroupName(NativeBridge::GetUserIDGroup()), group) << id;
  }
  // GetUserId followed four new ids, yet User_ID still holds the one from before the loop: a
  // restart does not overwrite facts already stored.
  EXPECT_EQ(DataManager::Instance().GetString("User_ID"), firstId);
}

TEST(NativeBridge, AFailingHostIsLoggedAndAskedAgainLater) {
  GameDriver game({.offline = true, .stopAtLaunchScreen = true});
  game.GetStandIns().host->SetFailing(true);
  EXPECT_EQ(NativeBridge::GetAdId(), "");
  NativeBridge::SendNotification(1, 1, "", "", NotifyID::Normal);
  // The two calls above keep the failure to themselves, the first answering an empty text, while
  // this one passes it on to its caller.
  EXPECT_THROW(NativeBridge::GetAndroidID(), std::runtime_error);
  EXPECT_THAT(game.Errors(), testing::Contains("The host does not answer"));

  game.GetStandIns().host->SetFailing(false);
  game.FinishLaunch();
  EXPECT_NE(NativeBridge::GetUserId(), "");
}

TEST(NativeBridge, FactsThatCouldNotBeReadAreReadAtTheNextStart) {
  GameDriver game({.offline = true, .stopAtLaunchScreen = true});
  // The host must fail before FinishLaunch so that the launch runs into it. IsDeviceInfoLoad then
  // stays false, and the next start fills the facts in.
  game.GetStandIns().host->SetFailing(true);
  game.FinishLaunch();
  EXPECT_FALSE(DataManager::Instance().GetBool("IsDeviceInfoLoad", false));
  EXPECT_EQ(DataManager::Instance().GetString("ScreenSize"), "");

  game.GetStandIns().host->SetFailing(false);
  game.Restart();
  EXPECT_TRUE(DataManager::Instance().GetBool("IsDeviceInfoLoad", false));
  EXPECT_EQ(DataManager::Instance().GetString("ScreenSize"), "1920x1080");
}

TEST(NativeBridge, WritesAParameterMapAsJson) {
  EXPECT_EQ(NativeBridge::ConvertParameters({{"a", "x\"y"}}), "{\n\"a\":\"x\\\"y\"}\n");
  EXPECT_EQ(NativeBridge::ConvertParameters({{"a", "é\t"}, {"b", "\\"}}), "{\n\"a\":\"\\u00e9\\t\",\"b\":\"\\\\\"}\n");
  EXPECT_EQ(NativeBridge::ConvertParameters({}), "{\n}\n");
}

TEST(NativeBridge, HandsNotificationsAndEventsToTheHost) {
  const GameDriver game;
  // The delay is cut, not rounded: 10.9 reaches the host as 10.
  NativeBridge::SendNotification(10.9, 1, "Titel", "Text", NotifyID::Answer);
  EXPECT_EQ(DumpJson(Journal::Read(DesktopHost::kNotifications).back()),
            R"({"delaySeconds":10,"id":1,"title":"Titel","content":"Text","type":"answer"})");

  // An empty value is sent as "unknown", so the parameter keeps its key.
  NativeBridge::Android_LogEventWithParametersToPlatform("win", 16, {{"a", ""}, {"b", "2"}});
  EXPECT_EQ(DumpJson(Journal::Read(DesktopHost::kEvents).back()),
            R"({"name":"win","platform":16,"parameters":{"a":"unknown","b":"2"}})");
}

}  // namespace
}  // namespace zg::test
