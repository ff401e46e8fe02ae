/*
 * Writes far more than a log file may hold and checks that the current file and one older one
 * remain, both near the cap.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/base/engine_log.h"
#include "engine/base/text.h"

namespace zg {
namespace {

TEST(EngineLog, AFullFileMakesWayForANewOneAndOnlyOneOldIsKept) {
  const QTemporaryDir dir;
  const QString path = dir.filePath("game.log");
  constexpr qint64 kCap = 1000;
  EngineLog::OpenFile(path, kCap);
  // Even the bare lines come to over 7000 bytes, so a cap of 1000 is passed several times.
  for (int line = 0; line < 500; ++line) EngineLog::Write(LogLevel::Info, Format("line {0}", line));
  EngineLog::OpenFile({});

  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"game.log", "game.log.1"}));
  QFile current(path);
  ASSERT_TRUE(current.open(QIODevice::ReadOnly));
  const QByteArray text = current.readAll();
  EXPECT_LT(text.size(), kCap + 100);
  EXPECT_LT(QFile(path + ".1").size(), kCap + 100);
  EXPECT_TRUE(text.endsWith("info: line 499\n"));
}

}  // namespace
}  // namespace zg
