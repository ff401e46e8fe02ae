/*
 * Answers where the game's folders lie: the data folder is what SetDataDir last stored, the others
 * are worked out once from the executable's own place.
 */
#include "engine/base/environment.h"

#include <QDir>
#include <QFileInfo>

namespace zg {
namespace {

QString& DataDirSlot() {
  static QString path;
  return path;
}

}  // namespace

QString Environment::DataDir() { return DataDirSlot(); }

// A relative path is resolved now, so later changes of the working directory do not move it.
void Environment::SetDataDir(const QString& path) { DataDirSlot() = QDir(path).absolutePath(); }

QString Environment::ShareDir() {
  // Not QCoreApplication's path: the tools have no application object.
  static const QString path = QDir::cleanPath(QFileInfo("/proc/self/exe").canonicalPath() + "/../share/zeilgrund");
  return path;
}

QString Environment::ModuleDir() {
  static const QString path = QDir::cleanPath(QFileInfo("/proc/self/exe").canonicalPath() + "/../lib/zeilgrund");
  return path;
}

QString Environment::Version() { return ZG_VERSION; }

}  // namespace zg
