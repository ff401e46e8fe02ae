/*
 * Checks that AtomicFile::Write replaces a file as a whole or leaves it as it was, returning an
 * empty string on success and a message on failure. The tests write into temporary folders, then
 * look at the bytes, the permission bits and the folder's list, where a leftover working file
 * would show.
 */
#include "engine/base/atomic_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/base/engine_log.h"
#include "support/full_disk.h"

namespace zg {
namespace {

using testing::ElementsAre;

// A file that can't be opened reads as empty, just like an empty one, so the tests compare with
// content that isn't empty.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AtomicFile, ReplacesTheContentAndKeepsThePermissions) {
  const QTemporaryDir dir;
  // Neither folder exists yet: the first write has to make both.
  const QString path = dir.filePath("folder/made/secret.json");
  EXPECT_EQ(AtomicFile::Write(path, "first"), "");
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_EQ(AtomicFile::Write(path, "second, longer"), "");
  EXPECT_EQ(Read(path), "second, longer");
  struct stat status{};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600);
  // Hidden files are listed too, so that a leftover with a leading dot is found.
  EXPECT_THAT(QDir(dir.filePath("folder/made")).entryList(QDir::Files | QDir::Hidden), ElementsAre("secret.json"));
}

TEST(AtomicFile, ASecretIsTheOwnersAloneFromItsFirstWrite) {
  const QTemporaryDir dir;
  const QString path = dir.filePath("device-secret");
  const auto mode = [&] {
    struct stat status{};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 0777;
  };
  EXPECT_EQ(AtomicFile::Write(path, "one", AtomicFile::Report::LogAndCount, AtomicFile::Access::OwnerOnly), "");
  EXPECT_EQ(mode(), 0600U);
  // Adds a right for others, giving 0604. A plain write keeps the permissions it finds, but
  // OwnerOnly has to bring them back to 0600.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
  EXPECT_EQ(AtomicFile::Write(path, "two", AtomicFile::Report::LogAndCount, AtomicFile::Access::OwnerOnly), "");
  EXPECT_EQ(mode(), 0600U);
  EXPECT_EQ(Read(path), "two");
}

TEST(AtomicFile, AFailureAtAnyStepLeavesTheOldFileByteForByte) {
  const QByteArray old(3000, 'o');
  struct Case {
    const char* name;
    QByteArray bytes;
    rlim_t diskBytes;
  };
  // The last case is shorter than the old 3000 bytes, so the old file must survive that as well.
  const Case cases[] = {
      {"no room at all", QByteArray(9000, 'n'), 0},
      {"room for part of it", QByteArray(9000, 'n'), 4096},
      {"room for part of a shorter one", QByteArray(100, 's'), 10},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const QTemporaryDir dir;
    const QString path = dir.filePath("preferences.jsonl");
    ASSERT_EQ(AtomicFile::Write(path, old), "");
    // The counter is shared by the whole process, so the test compares differences.
    const int failuresBefore = AtomicFile::Failures();
    QStringList logged;
    const Mortal listener;
    EngineLog::Listen(&listener, [&](LogLevel, const QString& line) { logged << line; });
    {
      const test::FullDisk full(test.diskBytes);
      EXPECT_THAT(AtomicFile::Write(path, test.bytes).toStdString(), testing::HasSubstr("preferences.jsonl"));
      // The same failure again is counted but not logged: two failures, one line.
      EXPECT_NE(AtomicFile::Write(path, test.bytes), "");
    }
    EXPECT_EQ(Read(path), old);
    EXPECT_THAT(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("preferences.jsonl"));
    EXPECT_EQ(AtomicFile::Failures(), failuresBefore + 2);
    EXPECT_EQ(logged.size(), 1) << logged.join('\n').toStdString();

    // The limit ended with the block above, and the same write must now succeed.
    EXPECT_EQ(AtomicFile::Write(path, test.bytes), "");
    EXPECT_EQ(Read(path), test.bytes);
  }
}

TEST(AtomicFile, AFolderInTheWayIsAFailureToo) {
  const QTemporaryDir dir;
  const QString path = dir.filePath("taken");
  // The folder isn't empty, so it can't be replaced by a file, and what it holds must stay.
  ASSERT_TRUE(QDir().mkpath(path + "/inside"));
  EXPECT_NE(AtomicFile::Write(path, "bytes"), "");
  EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
  EXPECT_THAT(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), ElementsAre("taken"));
}

}  // namespace
}  // namespace zg
