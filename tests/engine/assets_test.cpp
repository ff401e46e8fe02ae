#include <gtest/gtest.h>

#include <QDirIterator>
#include <QSvgRenderer>

#include "engine/quick/asset_path.h"
#include "engine/quick/canvas.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

bool IsSingleton(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton");
}

// Also those that no journey opens.
TEST(Assets, EveryTemplateCompilesAndEveryPictureReads) {
  StageDriver driver;
  for (QDirIterator files(kAssetRoot, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString file = files.next();
    if (file.endsWith(".qml") && !IsSingleton(file)) EXPECT_EQ(Canvas::Get().Template(file).errorString(), "");
    if (file.endsWith(".svg")) EXPECT_TRUE(QSvgRenderer(file).isValid()) << file.toStdString();
  }
  EXPECT_EQ(driver.TakeFaults().join('\n'), "");
}

}  // namespace
}  // namespace zg::test
