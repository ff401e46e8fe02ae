#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zg {

/// Reads and writes whole files. Failures are logged. Missing folders are made, and a file is replaced by writing
/// aside and renaming, so a kill leaves either the old content or the new.
class FileUtils {
 public:
  static bool CreateFile(const QString& path, const QByteArray& bytes);
  static bool CreateTextFile(const QString& path, const QString& text) { return CreateFile(path, text.toUtf8()); }

  /// True also when there was no such file.
  static bool DeleteFile(const QString& path);

  /// Does nothing, successfully, when `from` is missing or equals `to`.
  static bool MoveFile(const QString& from, const QString& to, bool overwrite = true);

  /// Stops at the first file that cannot be copied.
  static bool CopyDirectory(const QString& from, const QString& to, bool overwrite = true);

  /// Every line ends in a line feed, whatever the file has. Empty for a missing file.
  static QString LoadTextFileByPath(const QString& path);
  static std::optional<QStringList> LoadTextFileLineByPath(const QString& path);
  static std::optional<QByteArray> LoadByteFileByPath(const QString& path);

  /// Every entry of the archive into `folder`, replacing what is there. Throws std::runtime_error when the archive is
  /// refused (see ZipUtil), and then nothing has been written.
  static void UnzipToDirectory(const QString& zipFile, const QString& folder, const QString& password);

  /// The short digest of MD5Utils; empty when there is no such file.
  static QString GetFileMD5(const QString& path);
};

}  // namespace zg
