#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace zg {

/// Shorter digests, for keys and buckets. They cannot be compared with those of MD5Utility.
class MD5Tool {
 public:
  /// Hex without each byte's leading zero, so 16 to 32 digits.
  static QString GetMD5(const QByteArray& bytes);
  /// Empty when there is no such file; one that cannot be read is logged.
  static QString GetFileMD5(const QString& path);
  /// Of the value as `ByteTool` writes it. Empty, with a log line, for no value.
  static QString GetObjectMD5(const QVariant& object);

  /// The digest folded into an int.
  static int GetHashMD5(const QByteArray& bytes);
  static int ToHash(const QString& text) { return GetHashMD5(text.toUtf8()); }
  static int GetStringToHash(const QString& text) { return ToHash(text); }
};

/// The same short digests.
class MD5Utils {
 public:
  static QString GetMD5(const QByteArray& bytes) { return MD5Tool::GetMD5(bytes); }
};

/// Values as bytes, for digests.
class ByteTool {
 public:
  static QByteArray Object2Bytes(const QVariant& object);
};

}  // namespace zg
