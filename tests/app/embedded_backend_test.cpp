#include "app/embedded_backend.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <future>

#include "engine/base/engine_log.h"
#include "engine/base/lifetime.h"
#include "support/stage_driver.h"

namespace zg {
namespace {

class EmbeddedBackends : public testing::Test {
 protected:
  /// A GET sent at once, on a thread of its own.
  static std::future<int> Get(const QString& url) {
    return std::async(std::launch::async, [url = url.toStdString()] {
      const httplib::Result result = httplib::Client(url).Get("/");
      return result ? result->status : -1;
    });
  }

  /// Steps frames until `done` for as long as the real world may need: the server starts on a thread of its own.
  void StepUntil(const std::function<bool()>& done) {
    for (const QDeadlineTimer deadline(30'000); !done() && !deadline.hasExpired();) {
      driver.Step();
      QThread::msleep(5);
    }
  }

  test::StageDriver driver;
  QTemporaryDir folder;
};

TEST_F(EmbeddedBackends, ListenAtOnceAndServeFromTheirModuleAfterTheFirstFrame) {
  const auto backend = EmbeddedBackend::Start(folder.filePath("backend"));
  ASSERT_TRUE(backend);
  EXPECT_THAT(backend->Url().toStdString(), testing::StartsWith("http://127.0.0.1:"));
  std::future<int> early = Get(backend->Url());
  EXPECT_FALSE(backend->Serving());
  StepUntil([&] { return backend->Serving(); });
  ASSERT_TRUE(backend->Serving());
  EXPECT_GT(early.get(), 0);  // It waited for the server, and got an answer.
  EXPECT_GT(Get(backend->Url()).get(), 0);
}

TEST_F(EmbeddedBackends, SayWhyTheServerDidNotStartAndRefuseWhatWaited) {
  QFile inTheWay(folder.filePath("file"));
  ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
  inTheWay.close();
  std::vector<std::string> errors;
  const Mortal owner;
  EngineLog::Listen(&owner, [&](LogLevel level, const QString& line) {
    if (level == LogLevel::Error) errors.push_back(line.toStdString());
  });
  const auto backend = EmbeddedBackend::Start(folder.filePath("file/backend"));
  ASSERT_TRUE(backend);
  std::future<int> early = Get(backend->Url());
  StepUntil([&] { return !errors.empty(); });
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("The backend did not start: ")));
  EXPECT_FALSE(backend->Serving());
  EXPECT_EQ(early.get(), -1);
}

}  // namespace
}  // namespace zg
