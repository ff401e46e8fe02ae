#pragma once

#include <QString>
#include <QStringList>

namespace zg {

/// The storage roots.
enum class SpecialPathType {
  Resources,
  Persistent,       ///< The player's writable folder.
  StreamingAssets,  ///< The files shipped with the game.
};

/// Maps relative paths onto the storage roots and lists folders.
class PathUtils {
 public:
  static QString GetSpecialPath(const QString& path, SpecialPathType type);

  /// The files of the subfolders come first. An extension has its dot and must match exactly; none means every file.
  static QStringList GetDirectoryFilePath(const QString& folder, const QStringList& extensions = {},
                                          bool includeSubfolders = true);
};

}  // namespace zg
