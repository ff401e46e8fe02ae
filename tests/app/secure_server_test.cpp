// The game against a backend that speaks HTTPS with a certificate of its own making.
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "backend/server.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "support/game_driver.h"
#include "support/self_signed.h"

namespace zg::test {
namespace {

TEST(SecureServer, TheGameRefusesAnUnknownCertificateAndTrustsTheOneThatCaNames) {
  const SelfSigned made;
  QTemporaryDir folder;
  // Port 0 lets the system pick a free port, so the address is known only from server.Url() once
  // the server exists.
  backend::Server server(folder.filePath("backend").toStdString(), "127.0.0.1", 0,
                         backend::Tls{.certificate = made.certificate.toStdString(), .key = made.key.toStdString()});
  server.RecordRequests();
  GameOptions options{.dataDir = folder.filePath("device")};
  options.settings.UseServer(QString::fromStdString(server.Url()));
  {
    // The block ends the first game before the second one opens the same data folder.
    GameDriver game(options);
    game.Advance(3);
    EXPECT_TRUE(server.Requests().empty()) << "not one request passed the unknown certificate";
    EXPECT_TRUE(FirebaseSyncManager::Instance().CurrentUserId().isEmpty());
  }

  // The certificate file is the only option that differs from the first run, so the sign-in below
  // can only be due to it.
  options.settings.caFile = made.certificate;
  GameDriver game(options);
  game.WaitUntil([] { return !FirebaseSyncManager::Instance().CurrentUserId().isEmpty(); }, "the cloud sign-in");
  EXPECT_FALSE(server.Requests("common-getToken").empty());
}

TEST(SecureServer, ACaFileWithoutACertificateIsRefusedAtTheStart) {
  QTemporaryDir folder;
  GameOptions options{.dataDir = folder.filePath("device")};
  options.settings.UseServer("https://127.0.0.1:1");
  options.settings.caFile = folder.filePath("missing.pem");
  // The exception has to come from the constructor itself; no frame is advanced and no server is
  // started for this address.
  EXPECT_THROW(GameDriver game(options), std::runtime_error);
}

}  // namespace
}  // namespace zg::test
