#pragma once

#include <QByteArray>
#include <QString>

namespace zg {

/// Shorter digests, for keys and buckets. They cannot be compared with those of MD5Utility.
class MD5Tool {
 public:
  /// Hex without each byte's leading zero, so 16 to 32 digits.
  static QString GetMD5(const QByteArray& bytes);
  /// Empty when the file cannot be read.
  static QString GetFileMD5(const QString& path);

  /// The digest folded into an int.
  static int GetHashMD5(const QByteArray& bytes);
  static int ToHash(const QString& text) { return GetHashMD5(text.toUtf8()); }
};

}  // namespace zg
