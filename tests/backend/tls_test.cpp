// The backend over HTTPS, as `zeilgrund-backend serve --tls-cert --tls-key` offers it beyond loopback.
#include <gmock/gmock.h>
#include <httplib.h>

#include <QTemporaryDir>
#include <sstream>

#include "backend/operator/command_line.h"
#include "backend/server.h"
#include "support/self_signed.h"

namespace zg::backend {
namespace {

using testing::HasSubstr;

// One server meets three clients: one that trusts its certificate, one that does not, and one that
// speaks plain HTTP.
TEST(Tls, TheServerSpeaksHttpsWithItsCertificateAndNothingInClear) {
  const test::SelfSigned made;
  QTemporaryDir folder;
  // Port 0 lets the system pick a free port, so the real address has to be read from server.Url().
  Server server(folder.path().toStdString(), "127.0.0.1", 0,
                Tls{.certificate = made.certificate.toStdString(), .key = made.key.toStdString()});
  ASSERT_THAT(server.Url(), testing::StartsWith("https://127.0.0.1:"));

  httplib::Client trusting(server.Url());
  // A self-signed certificate is its own issuer, so naming it as the CA is enough for verification
  // to succeed.
  trusting.set_ca_cert_path(made.certificate.toStdString().c_str());
  trusting.enable_server_certificate_verification(true);
  const httplib::Result reply =
      trusting.Post("/functions/common-getToken", "deviceId=device-1", "application/x-www-form-urlencoded");
  // Stops here without a reply, since the lines below dereference it; the error text tells a
  // failed handshake from a refused connection.
  ASSERT_TRUE(reply) << httplib::to_string(reply.error());
  EXPECT_EQ(reply->status, 200);
  EXPECT_THAT(reply->body, HasSubstr("\"token\""));

  // The rivals' photos lie on this server as the request reached it: over HTTPS too.
  const httplib::Result session = trusting.Post(
      "/auth/signInWithCustomToken", Dump({{"token", Json::parse(reply->body)["token"]}}), "application/json");
  ASSERT_TRUE(session);
  const httplib::Headers bearer{
      {"Authorization", "Bearer " + Json::parse(session->body)["idToken"].get<std::string>()}};
  const Json message = {{"uuid", "device-1"}, {"version", "1.0.0"}, {"os", 0},
                        {"platform", 1},      {"clientTime", 1},    {"region", "-1"}};
  const httplib::Result list = trusting.Post("/game/getLevelAndMasterLevel", bearer, Dump(message), "application/json");
  ASSERT_TRUE(list);
  std::vector<std::string> pictures;
  const Json rows = Json::parse(list->body)["list"];
  // Rows without a photo have an empty picUrl and are skipped. The assertion after the loop keeps
  // the check of the addresses from passing on an empty list.
  for (const Json& row : rows)
    if (!row["picUrl"].get<std::string>().empty()) pictures.push_back(row["picUrl"]);
  ASSERT_FALSE(pictures.empty());
  for (const std::string& picture : pictures) EXPECT_THAT(picture, testing::StartsWith(server.Url() + "/ranks/"));
  EXPECT_EQ(trusting.Get(pictures.front().substr(server.Url().size()) + "/picture")->status, 200);

  httplib::Client doubting(server.Url());
  doubting.enable_server_certificate_verification(true);
  // The result is false because the handshake fails before any HTTP status exists.
  EXPECT_FALSE(doubting.Get("/db/clientConfig")) << "a client that does not know the certificate stops";

  std::string port = server.Url().substr(server.Url().rfind(':') + 1);
  httplib::Client plain("http://127.0.0.1:" + port);
  const httplib::Result inClear = plain.Get("/db/clientConfig");
  // A dropped connection and an error status both pass; a successful answer does not.
  EXPECT_TRUE(!inClear || inClear->status >= 400) << "plain HTTP gets no answer";
}

// Tells three exit codes apart: 0 when it served, 1 when the certificate could not be used, 2 when
// the arguments do not fit together.
TEST(Tls, ServeTakesACertificateWithItsKeyAndWarnsWithoutOneBeyondLoopback) {
  const test::SelfSigned made;
  QTemporaryDir folder;
  const std::string dataDir = folder.path().toStdString();
  // The callback receives the running server, which is where the chosen URL can be read. If no
  // server starts, `url` keeps its earlier value.
  const auto run = [&](std::vector<std::string> arguments, std::string& url) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandLine(arguments, out, err, [&](Server& server) { url = server.Url(); });
    return std::tuple(code, out.str(), err.str());
  };

  std::string url;
  const auto [served, printed, warned] = run({"serve", "--data-dir", dataDir, "--tls-cert",
                                              made.certificate.toStdString(), "--tls-key", made.key.toStdString()},
                                             url);
  EXPECT_EQ(served, 0);
  EXPECT_THAT(url, testing::StartsWith("https://127.0.0.1:"));
  // Standard output holds the URL and nothing else; warnings belong to the error stream.
  EXPECT_EQ(printed, url + "\n");
  EXPECT_EQ(warned, "");

  const auto [halfCode, halfOut, halfErr] =
      run({"serve", "--data-dir", dataDir, "--tls-cert", made.certificate.toStdString()}, url);
  EXPECT_EQ(halfCode, 2);
  EXPECT_THAT(halfErr, HasSubstr("--tls-cert and --tls-key go together"));

  // The key file stands in for the certificate: both options are given, so the arguments pass and
  // the failure comes from the file's content.
  const auto [wrongCode, wrongOut, wrongErr] = run(
      {"serve", "--data-dir", dataDir, "--tls-cert", made.key.toStdString(), "--tls-key", made.key.toStdString()}, url);
  EXPECT_EQ(wrongCode, 1);
  EXPECT_THAT(wrongErr, HasSubstr("cannot use the certificate"));

  // Serving without a certificate beyond loopback is allowed, hence code 0, but it must warn.
  const auto [openCode, openOut, openErr] = run({"serve", "--data-dir", dataDir, "--host", "0.0.0.0"}, url);
  EXPECT_EQ(openCode, 0);
  EXPECT_THAT(openErr, HasSubstr("in clear"));
}

}  // namespace
}  // namespace zg::backend
