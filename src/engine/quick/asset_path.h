#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace zg {

inline const QString kAssetRoot = ":/Assets/Bundles/";

/// The packaged file `path` + `suffix`; empty when there is none. Paths can come from downloaded tables and QML is
/// code, so nothing outside the package is ever named.
inline QString FindAsset(const QString& path, const char* suffix) {
  const QString full = ":/" + path;
  const QString file = QDir::cleanPath((full.startsWith(kAssetRoot) ? full : kAssetRoot + path) + suffix);
  return file.startsWith(kAssetRoot) && QFile::exists(file) ? file : QString();
}

}  // namespace zg
