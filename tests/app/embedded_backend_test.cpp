#include "app/embedded_backend.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/base/engine_log.h"
#include "engine/base/lifetime.h"

namespace zg {
namespace {

TEST(EmbeddedBackend, StartsFromItsModuleAndSaysWhyWhenItCannot) {
  const QTemporaryDir folder;
  {
    const auto backend = EmbeddedBackend::Start(folder.filePath("backend"));
    ASSERT_TRUE(backend);
    EXPECT_THAT(backend->Url().toStdString(), testing::StartsWith("http://127.0.0.1:"));
    httplib::Client client(backend->Url().toStdString());
    EXPECT_TRUE(client.Get("/"));  // Any answer: it listens.
  }

  QFile inTheWay(folder.filePath("file"));
  ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
  inTheWay.close();
  std::vector<std::string> errors;
  const Mortal owner;
  EngineLog::Listen(&owner, [&](LogLevel level, const QString& line) {
    if (level == LogLevel::Error) errors.push_back(line.toStdString());
  });
  EXPECT_FALSE(EmbeddedBackend::Start(folder.filePath("file/backend")));
  EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith("The backend did not start: ")));
}

}  // namespace
}  // namespace zg
