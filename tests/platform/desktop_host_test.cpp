#include "platform/host/desktop_host.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "engine/base/environment.h"
#include "platform/journal.h"

namespace zg {
namespace {

class DesktopHostTest : public testing::Test {
 protected:
  // Members are built before this body runs, so host exists before the folder is set; its id must
  // go by the folder in force at the call.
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
  // One entry alone: the three refused addresses must leave no trace in the journal.
  EXPECT_EQ(Journal::Read(DesktopHost::kLinks), std::vector{Json::object({{"url", "https://example.org/a?b=c"}})});
}

TEST_F(DesktopHostTest, ALinkCountsAsOpenedOnlyWhenTheOpenerTookIt) {
  const QString url = "https://example.org/terms?a=b c";
  struct Case {
    const char* script;
    bool opened;
  };
  // Exit 0 counts as opened, exit 3 or death by a signal does not, and an opener still running
  // after taking the link does.
  for (const auto& [script, opened] :
       {Case{"echo \"$1\" >\"$0.url\"; exit 0", true}, Case{"echo 'no method available' >&2; exit 3", false},
        Case{"kill -9 $$", false}, Case{"echo \"$1\" >\"$0.url\"; exec sleep 5", true}}) {
    const QString opener = dir.filePath("opener");
    QFile::remove(opener + ".url");
    QFile file(opener);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("#!/bin/sh\n") + script + "\n");
    // Closing flushes the script, and Linux refuses to execute a file that is open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(DesktopHost::OpenWith(opener, QUrl(url)), opened) << script;
    if (opened) {
      QFile handed(opener + ".url");
      ASSERT_TRUE(handed.open(QIODevice::ReadOnly)) << script;
      EXPECT_EQ(handed.readAll().trimmed(), QUrl(url).toEncoded()) << script;
    }
  }
  EXPECT_FALSE(DesktopHost::OpenWith(dir.filePath("no-such-opener"), QUrl(url)));
}

TEST_F(DesktopHostTest, TheJournalKeepsOnlyItsNewestEntries) {
  constexpr int kEntries = 35;
  const QString padding(Journal::kMaxBytes / 10, u'x');
  for (int i = 0; i < kEntries; ++i) Journal::Write("test", {{"number", i}, {"padding", padding}});

  const auto kept = Journal::Read("test");
  ASSERT_THAT(kept.size(), testing::AllOf(testing::Ge(10), testing::Le(20)));
  // The kept entries are an unbroken run up to the newest: with 15 kept, the first is 35 - 15 = 20
  // and the last 34.
  EXPECT_EQ(JsonInt(kept.front(), "number"), kEntries - std::ssize(kept));
  EXPECT_EQ(JsonInt(kept.back(), "number"), kEntries - 1);
}

}  // namespace
}  // namespace zg
