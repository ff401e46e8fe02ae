#include <gtest/gtest.h>

#include <QDirIterator>
#include <QSvgRenderer>

#include "engine/quick/asset_path.h"
#include "engine/quick/canvas.h"
#include "engine/scene/sprite.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

bool IsSingleton(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton");
}

// Also those that no journey opens.
TEST(Assets, EveryTemplateCompilesAndEveryPictureReadsAtItsOwnSize) {
  StageDriver driver;
  for (QDirIterator files(kAssetRoot, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString file = files.next();
    if (file.endsWith(".qml") && !IsSingleton(file)) EXPECT_EQ(Canvas::Get().Template(file).errorString(), "");
    if (file.endsWith(".svg")) {
      const QSvgRenderer drawing(file);
      EXPECT_TRUE(drawing.isValid()) << file.toStdString();
      // A picture takes its size from the file's root, without drawing it: the size is the drawing's own.
      const Vec2 size = Sprite::Load(file.mid(kAssetRoot.size()).chopped(4)).NativeSize();
      EXPECT_EQ(QSize(qRound(size.x), qRound(size.y)), drawing.defaultSize()) << file.toStdString();
    }
  }
  EXPECT_EQ(driver.TakeFaults().join('\n'), "");
}

}  // namespace
}  // namespace zg::test
