#pragma once

#include <QByteArray>
#include <QString>

namespace zg {

/// MD5 digests as 32 lower-case hex digits, the form of the database manifest.
class MD5Utility {
 public:
  /// Empty when the file cannot be read.
  static QString GetFileMD5(const QString& path);
  static QString GetBytesMD5(const QByteArray& bytes);
  static QString GetStringMD5(const QString& text) { return GetBytesMD5(text.toUtf8()); }
};

}  // namespace zg
