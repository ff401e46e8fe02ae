/*
 * Compares the screen's shape with 16:9, strips extensions from paths and empties folders, each
 * call standing alone and keeping no state.
 */
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "game/core/common_method.h"
#include "game/core/log.h"

namespace zg {

bool CommonMethod::DeviceHigherThan16_9() {
  const Vec2 screen = Scene::Size();
  // A 1080 by 2400 screen gives about 2.22 against 1.78, so true; a screen of exactly 16:9 gives
  // false.
  return GetPercent(screen.y, screen.x) > GetPercent(16, 9);
}

QString CommonMethod::GetFilePathWithoutExtension(const QString& path) {
  const QString slashed = QString(path).replace('\\', '/');
  const qsizetype folderEnd = slashed.lastIndexOf('/');
  const QString name = slashed.mid(folderEnd + 1);
  // Sought in the name alone, so a dot in a folder stays: a\b.c\d.txt gives a/b.c/d.
  const qsizetype dot = name.lastIndexOf('.');
  const QString stem = dot < 0 ? name : name.left(dot);
  return folderEnd < 0 ? stem : slashed.left(folderEnd) + '/' + stem;
}

void CommonMethod::DelectDir(const QString& folder) {
  const QDir dir(folder);
  for (const QFileInfo& entry :
       dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    // A link to a folder is removed as a link, so its target keeps its contents.
    const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                             : QFile::remove(entry.filePath());
    if (!removed) {
      Log::Exception(std::runtime_error(("Cannot delete " + entry.filePath()).toStdString()));
      return;
    }
  }
}

}  // namespace zg
