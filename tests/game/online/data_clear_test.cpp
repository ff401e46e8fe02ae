/*
 * Drives the page that deletes a player's data, through two confirmations, the revocation of the
 * social permissions and the local wipe, to a success or failure state. The tests play against the
 * driver's own backend, where they plant faults or read the database afterwards. Every player
 * starts at level 30, stored as 40029, so 40029 afterwards shows the data untouched and 40000
 * shows a new player. Once data is wiped, the page's buttons restart the game, and FinishLaunch
 * has to follow before player data is read again.
 */
#include <gmock/gmock.h>

#include <QFile>

#include "app/stand_ins.h"
#include "engine/base/environment.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/home/settings/ui_new_set.h"
#include "game/online/account/ui_data_clear_check.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/ui/page_manager.h"
#include "support/full_disk.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr auto kPage = UIDataClearCheck::kName;
constexpr auto kSure = "Panel/Buttons/ButtonSure";
constexpr auto kCancel = "Panel/Buttons/ButtonCancel";

UIDataClearCheck& Page() { return *PageManager::Instance().GetActivePage<UIDataClearCheck>(kPage); }

/// Opens the page as the settings page does, and confirms both questions once their delays are over.
void ConfirmTwice(GameDriver& game) {
  game.OpenPage(kPage, UIDataClearCheckData{DataClearCheckType::check1});
  game.Advance(2);
  // About three of the five seconds remain after two; the pattern also takes 4, so the test does
  // not depend on the exact frame.
  EXPECT_THAT(GameDriver::TextOf(kPage, kSure).toStdString(), testing::MatchesRegex("Löschen\\([34]\\)"));
  EXPECT_FALSE(GameDriver::Find(kPage, kSure).Value("interactable").toBool()) << "held back for five seconds";
  // 2 + 3.5 seconds exceed the delay of five, so the countdown is gone from the label and the
  // button can be tapped.
  game.Advance(3.5);
  EXPECT_EQ(GameDriver::TextOf(kPage, kSure), "Löschen");
  game.Tap(kPage, kSure);
  EXPECT_EQ(Page().State(), DataClearCheckType::check2);
  // The second question holds the button back anew, so its delay is waited out before the tap.
  game.Advance(6);
  game.Tap(kPage, kSure);
}

/// Connects the social account once the cloud copy is ready, and takes the first link's reward.
void LogInWithTheSocialAccount(GameDriver& game) {
  game.WaitUntil([] { return FirebaseSyncManager::Instance().state() == SyncState::SyncPreparedOk; }, "sync ready");
  game.GetStandIns().socialLogin->SetAccount("Anna", kTestPassword);
  FbManager::Instance().Login();
  game.WaitUntil([] { return FbManager::Instance().IsFbLogin(); }, "the login");
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
}

TEST(DataClear, WipesTheDeviceAndRestartsAsANewInstallation) {
  GameDriver game(PlayerAtLevel(30));
  const QStringList leftBehind = {FbManager::FbPicSavePath(), Environment::DataDir() + "/remote_config_data",
                                  Environment::DataDir() + UINewSet::kFbPictureFile};
  // The files are created first, since their absence after the deletion would prove nothing had
  // they never existed.
  for (const QString& path : leftBehind) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  }

  ConfirmTwice(game);
  game.WaitUntil([] { return Page().State() == DataClearCheckType::clearSuccess; }, "the deletion");
  EXPECT_FALSE(GameDriver::Find(kPage, kCancel).IsActive());
  for (const QString& path : leftBehind) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();

  game.Tap(kPage, kSure);
  game.FinishLaunch();
  EXPECT_EQ(DataManager::Player().CurrentLevel, 40000);
}

TEST(DataClear, WithTheSocialAccountItRevokesThatAndDeletesTheCloudAccount) {
  GameDriver game(PlayerAtLevel(30));
  LogInWithTheSocialAccount(game);
  // The id is read before the deletion, because the device is signed out afterwards and could no
  // longer tell which rows to look for.
  const std::string uid = FirebaseSyncManager::Instance().CurrentUserId().toStdString();

  ConfirmTwice(game);
  game.WaitUntil([] { return Page().State() == DataClearCheckType::clearSuccess; }, "the deletion");
  EXPECT_EQ(Page().ErrorMsg(), "Facebook revoke permission: successfully");
  // The success state says nothing yet about the cloud account, as the test with a failing
  // deletion shows, so the backend gets another second before its tables are read.
  game.Advance(1);
  backend::Database database(game.Backend().DataDir());
  EXPECT_TRUE(database.Run("SELECT * FROM accounts WHERE uid = ?", uid).empty());
  EXPECT_TRUE(database.Run("SELECT * FROM social_tokens").empty());
  EXPECT_TRUE(database.Run("SELECT * FROM cloud_leaves WHERE path LIKE ?", "Product/Users/" + uid + "/%").empty());
}

TEST(DataClear, TheDeviceSignsOutOfTheCloudAccountAlsoWhenItsDeletionFails) {
  GameDriver game(PlayerAtLevel(30));
  LogInWithTheSocialAccount(game);
  // Only the deletion of the account fails; the revocation still goes through, so the page reports
  // success.
  game.Backend().faults().Set(backend::Fault::ServerError, "/auth/delete");

  ConfirmTwice(game);
  game.WaitUntil([] { return Page().State() == DataClearCheckType::clearSuccess; }, "the deletion");
  game.Advance(1);
  EXPECT_EQ(FirebaseSyncManager::Instance().FirebaseUserId(), "");
  EXPECT_FALSE(QFile::exists(Environment::DataDir() + "/cloud-user.json"));
}

TEST(DataClear, AFailedRevocationDeletesNothingAndCanBeRetried) {
  GameDriver game(PlayerAtLevel(30));
  // The revocation comes before the local wipe, so its failure has to leave the level at 40029 and
  // the page open for a retry.
  game.Backend().faults().Set(backend::Fault::ServerError, "revokeTokens");
  ConfirmTwice(game);
  game.WaitUntil([] { return Page().State() == DataClearCheckType::clearFail; }, "the failure");
  EXPECT_EQ(Page().ErrorMsg(), "Request Post Failed");
  EXPECT_THAT(GameDriver::TextOf(kPage, "Panel/Content").toStdString(), testing::HasSubstr("Request Post Failed"));
  EXPECT_EQ(DataManager::Player().CurrentLevel, 40029);

  game.Backend().faults().Clear();
  game.Tap(kPage, kSure);
  game.WaitUntil([] { return Page().State() == DataClearCheckType::clearSuccess; }, "the retry");
}

TEST(DataClear, AReplyThatConfirmsNoRevocationDeletesNothing) {
  GameDriver game(PlayerAtLevel(30));
  // The request itself succeeds here, but the object in its reply confirms nothing, which gives a
  // different message from a failed request.
  game.Backend().faults().Set(backend::Fault::EmptyObject, "revokeTokens");
  ConfirmTwice(game);
  game.WaitUntil([] { return Page().State() == DataClearCheckType::clearFail; }, "the failure");
  EXPECT_EQ(Page().ErrorMsg(), "Revoke Request Failed");
  EXPECT_EQ(DataManager::Player().CurrentLevel, 40029);
  EXPECT_TRUE(QFile::exists(Environment::DataDir() + "/Dynamic.db"));
}

TEST(DataClear, PreferencesThatCouldNotBeWipedOnTheDiskAreAFailureAndARetryWipesThem) {
  GameDriver game(PlayerAtLevel(30));
  UPlayerPrefs::SetInt("KeptUntilTheWipe", 1);
  game.OpenPage(kPage, UIDataClearCheckData{DataClearCheckType::check1});
  {
    // The disk counts as full only while this object lives. The block ends before the second
    // LocalDataClear, which can then write.
    const FullDisk full;
    EXPECT_EQ(Page().LocalDataClear(), "Prefs Delete Failed");
  }
  EXPECT_EQ(Page().ErrorMsg(), "Prefs Delete Failed");
  EXPECT_EQ(Page().LocalDataClear(), UIDataClearCheck::kSuccessful);

  game.Tap(kPage, kCancel);
  game.FinishLaunch();
  EXPECT_FALSE(UPlayerPrefs::HasKey("KeptUntilTheWipe"));
  EXPECT_EQ(DataManager::Player().CurrentLevel, 40000);
}

TEST(DataClear, CancelClosesBeforeTheDeletionAndRestartsAfterIt) {
  GameDriver game(PlayerAtLevel(30));
  game.OpenPage(kPage, UIDataClearCheckData{DataClearCheckType::check1});
  game.Tap(kPage, kCancel);
  game.WaitForPageClosed(kPage);
  EXPECT_EQ(DataManager::Player().CurrentLevel, 40029);

  game.OpenPage(kPage, UIDataClearCheckData{DataClearCheckType::check1});
  std::ignore = Page().LocalDataClear();  // As a deletion that failed part-way would leave it.
  // InitUI sets the page up anew although the data is already gone. Cancel must then restart,
  // since merely closing would leave the game running on wiped data.
  Page().InitUI();
  game.Tap(kPage, kCancel);
  game.FinishLaunch();
  EXPECT_EQ(DataManager::Player().CurrentLevel, 40000);
}

}  // namespace
}  // namespace zg::test
