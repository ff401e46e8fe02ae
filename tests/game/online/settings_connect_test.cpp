// Connecting the social account from the settings page: its own button, and the offer that follows its first close.
#include <gmock/gmock.h>

#include "app/stand_ins.h"
#include "game/core/local_language.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/settings/ui_new_set.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr auto kHome = "UIHomePage";
constexpr auto kSettings = "NewSet";
constexpr auto kConnect = "ProgressSync_Connect";
constexpr int kCoin = 10010;
constexpr int kConnectReward = 300;

FirebaseSyncManager& Sync() { return FirebaseSyncManager::Instance(); }
int Coins() { return DataManager::Player().GetPropCount(kCoin); }

GameDriver& Ready(GameDriver& game) {
  game.WaitForPage(kHome);
  game.WaitUntil([] { return Sync().state() == SyncState::SyncPreparedOk; }, "sync ready");
  game.GetStandIns().socialLogin->SetAccount("Anna", kTestPassword);
  return game;
}

/// Claims the connection's reward, and checks that it is paid once and the account is the player's.
void ClaimTheReward(GameDriver& game, int coinsBefore) {
  game.WaitForPage("GameReward");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  // Leaves time for a second payment or a second reward page to turn up; checked at once, a
  // duplicate could be missed. From 500 coins the count must be 800, not 1100.
  game.Advance(2);
  EXPECT_EQ(Coins(), coinsBefore + kConnectReward);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward"));
  EXPECT_TRUE(FbManager::Instance().IsFbLogin());
  EXPECT_EQ(DataManager::Instance().GetString("FbName"), "Anna");
}

TEST(SettingsConnect, TheSettingsButtonConnectsTheAccountAndThenShowsItConnected) {
  GameDriver game(PlayerAtLevel(12));
  Ready(game);
  const int coins = Coins();
  game.Tap(kHome, "Setting");
  game.WaitForPage(kSettings);
  game.Tap(kSettings, "Connect");
  // No close button is tapped here: a successful connection has to close the settings by itself.
  game.WaitForPageClosed(kSettings);
  ClaimTheReward(game, coins);

  game.Tap(kHome, "Setting");
  game.WaitForPage(kSettings);
  const QString connected = LocalLanguage::Item(UINewSet::kLoggedIn);
  // An empty text could match an empty label, so the search below means something only once this
  // item is known to have a text.
  ASSERT_FALSE(connected.isEmpty());
  EXPECT_THAT(GameDriver::VisibleTexts(GameDriver::Find(kSettings, "Connect")), testing::Contains(connected));
}

TEST(SettingsConnect, ClosingTheSettingsOffersTheConnectPageWhichConnects) {
  GameDriver game(PlayerAtLevel(12));
  Ready(game);
  const int coins = Coins();
  game.Tap(kHome, "Setting");
  game.WaitForPage(kSettings);
  game.Tap(kSettings, "CloseButton");
  game.WaitForPageClosed(kSettings);
  // Nothing is tapped between the two waits, so the connect page has to open by itself once the
  // settings are closed.
  game.WaitForPage(kConnect);
  game.Tap(kConnect, "Panel/Group/Connect");
  game.WaitForPageClosed(kConnect);
  ClaimTheReward(game, coins);

  // Offered once only.
  game.Tap(kHome, "Setting");
  game.WaitForPage(kSettings);
  game.Tap(kSettings, "CloseButton");
  game.WaitForPageClosed(kSettings);
  // The offer opens some time after the close, so its absence counts only after a wait.
  game.Advance(2);
  EXPECT_FALSE(GameDriver::IsOpen(kConnect));
}

}  // namespace
}  // namespace zg::test
