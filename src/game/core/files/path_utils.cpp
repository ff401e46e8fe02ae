/*
 * Joins paths onto the storage roots and lists files by walking folders recursively.
 */
#include "game/core/files/path_utils.h"

#include <QDir>

#include "engine/base/environment.h"

namespace zg {

QString PathUtils::GetSpecialPath(const QString& path, SpecialPathType type) {
  switch (type) {
    case SpecialPathType::Resources:
      return Environment::ShareDir() + "/Resources/" + path;
    case SpecialPathType::Persistent:
      return Environment::DataDir() + '/' + path;
    case SpecialPathType::StreamingAssets:
      return Environment::ShareDir() + '/' + path;
  }
  // Reached only by a value outside the enum.
  return path;
}

QStringList PathUtils::GetDirectoryFilePath(const QString& folder, const QStringList& extensions,
                                            bool includeSubfolders) {
  const QDir dir(folder);
  QStringList paths;
  if (includeSubfolders) {
    // Links to folders are not followed, so the recursion cannot run in a circle.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
      paths += GetDirectoryFilePath(dir.filePath(name), extensions, true);
    }
  }
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
    // The suffix is what follows the last dot: a.tar.gz is matched by .gz, not by .tar.gz.
    if (extensions.isEmpty() || extensions.contains('.' + file.suffix())) paths += file.filePath();
  }
  return paths;
}

}  // namespace zg
