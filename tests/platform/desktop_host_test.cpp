#include "platform/host/desktop_host.h"

#include <gmock/gmock.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/base/environment.h"
#include "platform/journal.h"

namespace zg {
namespace {

class DesktopHostTest : public testing::Test {
 protected:
  DesktopHostTest() { Environment::SetDataDir(dir.path()); }

  QTemporaryDir dir;
  DesktopHost host;
};

TEST_F(DesktopHostTest, EachDataFolderIsADeviceOfItsOwn) {
  const QString id = host.GetAndroidId();
  EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[0-9a-f]{16}"));
  EXPECT_EQ(DesktopHost().GetAndroidId(), id);

  const QTemporaryDir other;
  Environment::SetDataDir(other.path());
  EXPECT_NE(DesktopHost().GetAndroidId(), id);
}

TEST_F(DesktopHostTest, OpensWebAddressesOnly) {
  host.OpenUrl("https://example.org/a?b=c");
  for (const char* url : {"file:///usr/bin/xterm", "/usr/bin/xterm", ""}) {
    EXPECT_THROW(host.OpenUrl(url), std::invalid_argument) << url;
  }
  EXPECT_EQ(Journal::Read(DesktopHost::kLinks), std::vector{Json::object({{"url", "https://example.org/a?b=c"}})});
}

TEST_F(DesktopHostTest, TheJournalKeepsOnlyItsNewestEntries) {
  constexpr int kEntries = 35;
  const QString padding(Journal::kMaxBytes / 10, u'x');
  for (int i = 0; i < kEntries; ++i) Journal::Write("test", {{"number", i}, {"padding", padding}});

  const auto kept = Journal::Read("test");
  ASSERT_THAT(kept.size(), testing::AllOf(testing::Ge(10), testing::Le(20)));
  EXPECT_EQ(JsonInt(kept.front(), "number"), kEntries - std::ssize(kept));
  EXPECT_EQ(JsonInt(kept.back(), "number"), kEntries - 1);
}

}  // namespace
}  // namespace zg
