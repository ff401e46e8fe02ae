/*
 * Sends requests through Http to a small server on its own thread and checks how replies, failures
 * and time-outs reach the caller. The server echoes forms at one path and stalls in mid-reply at
 * another. Replies are delivered while the driver runs, so the tests wait through it.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>
#include <thread>

#include "support/stage_driver.h"

namespace zg::test {
namespace {

class HttpClient : public testing::Test {
 protected:
  HttpClient() {
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("User-Agent") + " " + request.get_param_value("a b"), "text/plain");
    });
    server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
      // Promises 100 bytes, sends 7 and blocks until the latch opens, so the transfer starts but
      // doesn't end.
      response.set_content_provider(100, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
        sink.write("a start", 7);
        over.wait();
        return false;
      });
    });
    // Binding comes before the thread starts, because the port is known only then.
    url = "http://127.0.0.1:" + QString::number(server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~HttpClient() override {
    // Must come before stopping: a handler still waiting on the latch would keep the server's
    // thread from ending.
    over.count_down();
    server.stop();
  }

  HttpResponse Fetch(const HttpRequest& request) {
    std::optional<HttpResponse> response;
    Http::Send(&driver, request, [&](const HttpResponse& reply) { response = reply; });
    // The completion must not run inside Send.
    EXPECT_FALSE(response);
    driver.WaitUntil([&] { return response.has_value(); });
    return *response;
  }

  StageDriver driver;
  httplib::Server server;
  std::latch over{1};
  // Declared after the server and the latch, so that it is joined before they are destroyed.
  std::jthread thread;
  QString url;
};

TEST_F(HttpClient, PostsFormsAndReportsEveryFailure) {
  // Space, ampersand, equals and plus all have a meaning in a form, so they come back intact only
  // if name and value are encoded.
  EXPECT_THAT(Fetch(HttpRequest::PostForm(url + "/echo", {{"a b", "ä&=+"}})).Text().toStdString(),
              testing::MatchesRegex("ZeilGrund/[0-9.]+ ä&=\\+"));
  const HttpResponse missing = Fetch(HttpRequest::Get(url + "/missing"));
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.Ok());
  EXPECT_FALSE(Fetch(HttpRequest::Get("file:///etc/passwd")).Ok());

  Http::SetReachable(false);
  EXPECT_FALSE(Fetch(HttpRequest::PostForm(url + "/echo", {})).Ok());
  // The switch is static and would outlast this test.
  Http::SetReachable(true);
}

TEST_F(HttpClient, TheTimeOutCoversTheWholeTransfer) {
  driver.SetWaitForReplies(false);
  EXPECT_EQ(Fetch({.url = url + "/stall", .timeoutSeconds = 3}).error, "Request timeout");
}

TEST_F(HttpClient, ACompletionIsDroppedWithItsOwner) {
  const Node owner = Node::Create("Page");
  // This completion has to run before the next request's, which then finds its owner gone.
  Http::Send(&driver, HttpRequest::PostForm(url + "/echo", {}), [&](const HttpResponse&) { owner.DestroyImmediate(); });
  Http::Send(owner, HttpRequest::PostForm(url + "/echo", {}), [](const HttpResponse&) { ADD_FAILURE(); });
  driver.Step(2);
  EXPECT_FALSE(owner);
}

}  // namespace
}  // namespace zg::test
