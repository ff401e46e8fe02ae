#pragma once

#include <QString>

namespace zg {

/// Unpacks downloaded archives.
class ZipUtil {
 public:
  /// Extracts every entry below `location`, replacing existing files. An archive that is damaged, unpacks to an absurd
  /// size or has an entry that leaves the folder is refused before anything is written: logged, and false.
  static bool Unzip(const QString& zipFilePath, const QString& location, const QString& password = {});
};

}  // namespace zg
