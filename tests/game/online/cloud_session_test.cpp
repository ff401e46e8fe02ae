// The device's session with the backend: its secret, the renewal of its id token, and what happens when the backend
// ends the session.
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QFile>
#include <QThread>
#include <filesystem>

#include "app/stand_ins.h"
#include "backend/state/cloud_tree.h"
#include "backend/state/database.h"
#include "backend/state/tokens.h"
#include "engine/base/clock.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/net/messages.h"
#include "game/online/net/network_msg_helper.h"
#include "platform/cloud/backend_cloud_auth.h"
#include "platform/cloud/device_secret.h"
#include "platform/service.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kCoin = 10010;
// The id of a text, looked up through LocalLanguage, so the checks do not depend on the language
// of the game.
constexpr int kPausedText = 70246;

FirebaseSyncManager& Sync() { return FirebaseSyncManager::Instance(); }

// CanSync is asked as well, because it turns false when a session has ended and could not be
// renewed. After that come the queue and one second for the last write to arrive.
void Settle(GameDriver& game) {
  game.WaitUntil([] { return Sync().state() == SyncState::SyncPreparedOk && Sync().CanSync(); }, "sync ready");
  game.WaitUntil([] { return Sync().UploadQueue().empty(); }, "the queue to empty");
  game.Advance(1);
}

// Reads the backend's database directly, so the answer does not depend on the session that is
// being tested.
backend::Json CloudCoins(GameDriver& game, const QString& uid) {
  backend::Database database(game.Backend().DataDir());
  return backend::CloudTree(database).Get("Product/Users/" + uid.toStdString() + "/Android/UserData/Coin");
}

/// What the backend does when a player's tokens are taken back, from another device or by the operator.
void RevokeEverySession(GameDriver& game) {
  // Takes the tokens of all accounts, refresh tokens included. Rows found in the table later
  // therefore come from sign-ins made after this call.
  backend::Database database(game.Backend().DataDir());
  database.Run("DELETE FROM account_tokens");
}

std::filesystem::perms PermissionsOf(const QString& path) {
  // The mask keeps just the read, write and execute bits of owner, group and others, so the result
  // can be compared with an exact set of them.
  return std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::all;
}

/// Plays until the condition holds, each frame taking its time on the clock of the wall as on a phone. While the
/// backend holds a request back the driver does not wait for the others, and on the stepped clock alone the time-outs
/// of the game would run out before the backend's real work is done.
void PlayInRealTime(GameDriver& game, const std::function<bool()>& condition, const QString& what) {
  for (int frame = 0; !condition(); ++frame) {
    // 1800 frames of 16 ms make about 29 s of sleep, plus the time of the steps themselves. The
    // condition is asked before each frame, so one that already holds costs nothing. Running out
    // throws, which ends the whole test and not just this helper.
    if (frame > 30 * 60) throw DriverError("Played 30 s in vain for " + what);
    QThread::msleep(16);
    game.Step();
  }
}

// With nobody signed in it gives an empty CloudUser, so a comparison of the uid fails plainly and
// no empty optional is read.
CloudUser SignedIn() { return Service<CloudAuth>::Get().CurrentUser().value_or(CloudUser()); }

/// Connects the social account "Anna" while the backend holds the device's own sign-in back, and lets the device's
/// sign-in answer only after the Facebook sign-in. Gives the Facebook account.
QString ConnectBeforeTheDevicesSignInAnswers(GameDriver& game) {
  game.WaitUntil([&] { return !game.Backend().Requests("signInWithCustomToken").empty(); }, "the device's sign-in");
  game.GetStandIns().socialLogin->SetAccount("Anna", kTestPassword);
  game.OpenPage("ProgressSync_Connect");
  game.Tap("ProgressSync_Connect", "Panel/Group/Connect");
  // The reward page marks the end of the Facebook sign-in while the device's request is still held
  // back.
  PlayInRealTime(game, [] { return GameDriver::IsOpen("GameReward"); }, "the first link's reward");
  const QString facebook = Sync().CurrentUserId();
  EXPECT_EQ(SignedIn().uid, facebook);
  EXPECT_TRUE(SignedIn().providers.contains(kFacebookProvider));

  // Lifting the faults lets the late answer in. The account was noted before this, so callers can
  // check that the answer did not change it.
  game.Backend().faults().Clear();
  game.Advance(1);
  backend::Database database(game.Backend().DataDir());
  // Proves that the late answer has really come: one account is the device's, the other the
  // Facebook one. Without it the callers' checks could pass although nothing had competed.
  EXPECT_EQ(database.Value("SELECT COUNT(DISTINCT uid) FROM account_tokens"), 2) << "the device's sign-in answered";
  return facebook;
}

/// A change of the wallet reaches the cloud copy of this account.
void ExpectCoinsToReachTheCloudCopyOf(GameDriver& game, const QString& uid) {
  DataManager::Player().AddProp(kCoin, 10, PropFrom::Shop);
  Settle(game);
  EXPECT_EQ(CloudCoins(game, uid), DataManager::Player().GetPropCount(kCoin));
}

TEST(CloudSession, TheDevicesSecretAndTokensAreForItsOwnerOnlyAndAppearNowhereElse) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const QString secret = DeviceSecret(game.DataDir()).Read();
  // The search further down needs a real secret: every file contains the empty string.
  ASSERT_EQ(secret.size(), 64);
  const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  EXPECT_EQ(PermissionsOf(game.DataDir() + "/" + DeviceSecret::kFile), ownerOnly);
  EXPECT_EQ(PermissionsOf(game.DataDir() + "/" + BackendCloudAuth::kUserFile), ownerOnly);

  game.Quit();  // So that the log and the preferences are written out.
  QDirIterator files(game.DataDir(), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    // The secret's own file alone is left out. The stored user, the log, the preferences and the
    // databases are all searched, as raw bytes.
    if (path.endsWith(DeviceSecret::kFile)) continue;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << path.toStdString();
  }
}

TEST(CloudSession, TheGameServersCallsCarryTheIdTokenAndNothingElseDoes) {
  // The game halts at the launch screen so that recording begins before the launch sends its
  // requests, the login among them.
  GameDriver game({.state = PlayerAtLevel(12), .stopAtLaunchScreen = true});
  game.Backend().RecordRequests();
  game.FinishLaunch();
  Settle(game);
  game.Advance(5);
  const std::vector<backend::Request> requests = game.Backend().Requests();
  // Without a recorded login the loop could pass without having met a call to the game server.
  ASSERT_FALSE(game.Backend().Requests("/game/login").empty());
  for (const backend::Request& request : requests) {
    // Three groups: paths under "/game/" must carry the token, paths outside this list must not,
    // and the others in the list, such as "/db/" and "/auth/", may do either.
    const bool forPlayer = request.path.starts_with("/game/") || request.path.starts_with("/db/") ||
                           request.path.starts_with("/auth/") || request.path.ends_with("reg-getGameIdAndroid") ||
                           request.path.ends_with("common-compensation");
    const bool carries = request.headers.contains("authorization");
    if (request.path.starts_with("/game/")) EXPECT_TRUE(carries) << request.path;
    if (!forPlayer) EXPECT_FALSE(carries) << request.path;
  }
}

TEST(CloudSession, AnExpiredIdTokenIsRenewedWithoutANewSignIn) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const QString uid = Sync().CurrentUserId();
  game.Backend().RecordRequests();
  // Moves the backend two hours on (2 * 3,600,000 ms), past the life of the id token. Recording
  // began after the first sign-in, so the requests counted below belong to the renewal.
  game.SetBackendTime(QDateTime::fromMSecsSinceEpoch(game.Backend().Time() + 2 * 3'600'000, QTimeZone::utc()));

  ExpectCoinsToReachTheCloudCopyOf(game, uid);
  // One refresh serves all the calls that need a new token, and none of them falls back to a
  // sign-in with the secret.
  EXPECT_EQ(game.Backend().Requests("/auth/refresh").size(), 1);
  EXPECT_TRUE(game.Backend().Requests("common-getToken").empty());
  EXPECT_EQ(Sync().CurrentUserId(), uid);
}

TEST(CloudSession, ACallWhoseTokenIsRefusedEndsWithinItsTimeOutWhileTheRenewalHangs) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  RevokeEverySession(game);
  // Set before the call is sent: the call is refused for its dead token, and the renewal that
  // follows gets no answer.
  game.Backend().faults().Set(backend::Fault::Silent, "/auth/refresh");
  bool failed = false;
  const double before = Time::Game();
  NetworkMsgHelper::SendMsg(
      &game, ConfigData::NewFunctionURL("login"), CSLogin(), {}, [&](const QString&) { failed = true; }, 5);
  game.WaitUntil([&] { return failed; }, "the time-out");
  // The time-out of 5 s covers the call together with the renewal it waits for. A renewal with a
  // wait of its own on top would leave the range of 4.5 to 5.5 s.
  EXPECT_NEAR(Time::Game() - before, 5, 0.5);
}

TEST(CloudSession, ARevokedSessionSignsInAgainWithTheSecretAndTheCloudCopyGoesOn) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const QString uid = Sync().CurrentUserId();
  game.Backend().RecordRequests();
  RevokeEverySession(game);

  DataManager::Player().AddProp(kCoin, 10, PropFrom::Shop);
  // Settle alone could return at once, with the state from before the write met the ended session.
  // Waiting for the new sign-in first makes it look at the new session.
  game.WaitUntil([&] { return !game.Backend().Requests("signInWithCustomToken").empty(); }, "a new sign-in");
  Settle(game);
  DataManager::Player().AddProp(kCoin, 5, PropFrom::Shop);
  Settle(game);
  EXPECT_EQ(Sync().CurrentUserId(), uid);
  // The cloud must hold both amounts: the 10 whose write found the session ended, and the 5 added
  // after the new sign-in.
  EXPECT_EQ(CloudCoins(game, uid), DataManager::Player().GetPropCount(kCoin));
  EXPECT_FALSE(GameDriver::Shows(LocalLanguage::Item(kPausedText)));
}

TEST(CloudSession, ASessionRevokedWhileTheGameWasClosedSignsInAgainAtTheNextStart) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const QString uid = Sync().CurrentUserId();
  game.Quit();
  // The game is closed, so it finds out at the next start, with tokens on the device that the
  // backend no longer knows.
  RevokeEverySession(game);
  game.Start();
  game.FinishLaunch();
  Settle(game);
  EXPECT_EQ(Sync().CurrentUserId(), uid);
  ExpectCoinsToReachTheCloudCopyOf(game, uid);
}

TEST(CloudSession, ADataFolderOfAnOlderVersionKeepsItsAccountAndClaimsItsSecret) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const QString uid = Sync().CurrentUserId();
  game.Quit();
  // As an older version left them: no secret, and an id token that never expired, which the backend's migration has
  // turned into a refresh token.
  const std::string legacy(64, 'e');
  {
    backend::Database database(game.Backend().DataDir());
    // The secret goes on both sides, here at the backend and below as the device's file, so that
    // the account is free to take a new one.
    database.Run("UPDATE accounts SET secret = NULL");
    // Emptied so that a filled profile at the end can only come from a login after the restart.
    database.Run("UPDATE players SET profile = '{}'");
    database.Run("DELETE FROM account_tokens");
    // The backend keeps the hash, while the device's user file below gets the token itself. The
    // two must be made from the same text for the session to be recognised.
    database.Run("INSERT INTO account_tokens (hash, uid, custom, expires) VALUES (?, ?, 2, NULL)",
                 backend::TokenHash(legacy), uid.toStdString());
  }
  QFile::remove(game.DataDir() + "/" + DeviceSecret::kFile);
  QFile user(game.DataDir() + "/" + BackendCloudAuth::kUserFile);
  // WriteOnly empties the file first, so nothing of the newer record remains behind the older one.
  ASSERT_TRUE(user.open(QIODevice::WriteOnly));
  user.write(QString(R"({"uid": "%1", "idToken": "%2", "providers": []})").arg(uid, legacy.c_str()).toUtf8());
  user.close();

  game.Backend().RecordRequests();
  game.Start();
  game.FinishLaunch();
  Settle(game);
  EXPECT_EQ(Sync().CurrentUserId(), uid);
  game.WaitUntil([&] { return !DeviceSecret(game.DataDir()).Read().isEmpty(); }, "the claimed secret");
  // The old token was enough to go on: the secret was claimed without the device signing in anew.
  EXPECT_TRUE(game.Backend().Requests("signInWithCustomToken").empty());
  // The game server takes its calls: the login stored the profile.
  backend::Database database(game.Backend().DataDir());
  EXPECT_FALSE(database.Value("SELECT profile FROM players WHERE profile != '{}'").is_null());
}

TEST(CloudSession, WhenSigningInAgainFailsThePlayerIsToldThatTheCloudCopyIsPaused) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const QString uid = Sync().CurrentUserId();
  const backend::Json coins = CloudCoins(game, uid);
  RevokeEverySession(game);
  // Signing in again begins with this call, so its failure leaves the game with neither a valid
  // token nor a way to get one.
  game.Backend().faults().Set(backend::Fault::ServerError, "common-getToken");

  DataManager::Player().AddProp(kCoin, 10, PropFrom::Shop);
  game.WaitForPage("UITextTips");
  EXPECT_TRUE(GameDriver::Shows(LocalLanguage::Item(kPausedText)));
  EXPECT_FALSE(Sync().CanSync());
  DataManager::Player().AddProp(kCoin, 5, PropFrom::Shop);
  game.Advance(3);
  // Neither the change that met the ended session nor the one made during the pause has reached
  // the cloud.
  EXPECT_EQ(CloudCoins(game, uid), coins);

  // The next start, with the backend well again, signs in anew and goes on.
  game.Backend().faults().Clear();
  game.Restart();
  Settle(game);
  EXPECT_EQ(Sync().CurrentUserId(), uid);
}

TEST(CloudSession, TheDevicesSignInAnsweringAfterAFacebookLoginLeavesTheFacebookAccount) {
  // The first start, on a slow network: the device's own sign-in is still on its way when the player logs in.
  GameDriver game({.stopAtLaunchScreen = true});
  game.Backend().RecordRequests();
  // Set while the game stands at the launch screen, before FinishLaunch sends the device's
  // sign-in.
  game.Backend().faults().Set(backend::Fault::Slow, "signInWithCustomToken");
  game.FinishLaunch();
  const QString facebook = ConnectBeforeTheDevicesSignInAnswers(game);
  // The account is kept in three places, the sync manager, the sign-in service and the path of the
  // cloud copy. All must name the Facebook account, or progress would be written into the wrong
  // copy.
  EXPECT_EQ(Sync().CurrentUserId(), facebook);
  EXPECT_EQ(SignedIn().uid, facebook);
  EXPECT_EQ(Sync().UserBasePath(), "Product/Users/" + facebook + "/Android");

  // The player's progress goes on into the Facebook account's copy, also after the next start.
  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  Settle(game);
  EXPECT_EQ(CloudCoins(game, facebook), DataManager::Player().GetPropCount(kCoin));
  // The restart shows that the Facebook account was also stored on the device, and that the late
  // answer did not overwrite it there.
  game.Restart();
  Settle(game);
  EXPECT_EQ(Sync().CurrentUserId(), facebook);
  ExpectCoinsToReachTheCloudCopyOf(game, facebook);
}

TEST(CloudSession, SigningInAgainAfterARevokedSessionGivesWayToAFacebookLoginMadeMeanwhile) {
  GameDriver game(PlayerAtLevel(12));
  Settle(game);
  const QString device = Sync().CurrentUserId();
  game.Backend().RecordRequests();
  // The sign-in is slowed before the tokens are taken away, so that the one caused by the write
  // below is sure to be held back.
  game.Backend().faults().Set(backend::Fault::Slow, "signInWithCustomToken");
  RevokeEverySession(game);
  DataManager::Player().AddProp(kCoin, 10, PropFrom::Shop);  // Its write finds the session ended.
  const QString facebook = ConnectBeforeTheDevicesSignInAnswers(game);
  // The login must lead to another account than the device's, or the checks that follow could not
  // tell who won.
  ASSERT_NE(facebook, device);
  EXPECT_EQ(Sync().CurrentUserId(), facebook);
  EXPECT_EQ(SignedIn().uid, facebook);
  // Signing in again gave way and did not fail, so the player must not be told of a pause.
  EXPECT_FALSE(GameDriver::Shows(LocalLanguage::Item(kPausedText)));

  game.Tap("GameReward", "ClaimButton");
  game.WaitForPageClosed("GameReward");
  Settle(game);
  EXPECT_EQ(CloudCoins(game, facebook), DataManager::Player().GetPropCount(kCoin));
}

TEST(CloudSession, AFacebookSignInBegunLaterWinsEvenWhenTheDevicesAnswersFirstAndKeepsItWhenItFails) {
  constexpr int kSignInFailedText = 70245;
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the Facebook sign-in fails" : "the Facebook sign-in succeeds");
    GameDriver game({.stopAtLaunchScreen = true});
    game.Backend().RecordRequests();
    game.Backend().faults().Set(backend::Fault::Slow, "signInWithCustomToken");
    // Silent fails the request when it is lifted.
    game.Backend().faults().Set(fails ? backend::Fault::Silent : backend::Fault::Slow, "signInWithCredential");
    game.FinishLaunch();
    game.WaitUntil([&] { return !game.Backend().Requests("signInWithCustomToken").empty(); }, "the device's sign-in");
    game.GetStandIns().socialLogin->SetAccount("Anna", kTestPassword);
    game.OpenPage("ProgressSync_Connect");
    game.Tap("ProgressSync_Connect", "Panel/Group/Connect");
    // The Facebook request has to be under way before the device's is let go, as the case is about
    // a login that began later and is answered later.
    PlayInRealTime(
        game, [&] { return !game.Backend().Requests("signInWithCredential").empty(); }, "the Facebook sign-in");

    // Lifts this one fault. The Facebook sign-in stays held back until Clear, which fixes the
    // order of the two answers.
    game.Backend().faults().Set(backend::Fault::None, "signInWithCustomToken");
    PlayInRealTime(game, [] { return !Sync().CurrentUserId().isEmpty(); }, "the device's account");
    // For a moment the device's account is the current one. The Facebook answer must then replace
    // it, or leave it in place when it fails.
    const QString device = Sync().CurrentUserId();
    game.Backend().faults().Clear();
    game.Advance(1);
    // After a failure the device stays signed in to its own account, the player sees the message,
    // and the preference does not claim a Facebook login.
    if (fails) {
      EXPECT_EQ(Sync().CurrentUserId(), device);
      EXPECT_EQ(SignedIn().uid, device);
      EXPECT_TRUE(GameDriver::Shows(LocalLanguage::Item(kSignInFailedText)));
      EXPECT_FALSE(UPlayerPrefs::GetBool("IsFbLogin"));
    } else {
      EXPECT_NE(Sync().CurrentUserId(), device);
      EXPECT_EQ(SignedIn().uid, Sync().CurrentUserId());
      EXPECT_TRUE(SignedIn().providers.contains(kFacebookProvider));
      EXPECT_EQ(Sync().UserBasePath(), "Product/Users/" + Sync().CurrentUserId() + "/Android");
    }
  }
}

}  // namespace
}  // namespace zg::test
