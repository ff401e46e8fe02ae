#pragma once

#include <QStringConverter>
#include <QStringList>
#include <functional>
#include <optional>

namespace zg {

/// Walks and empties folder trees, and tells the encodings of text files apart. For copying and moving see FileUtils.
class FileTool {
 public:
  using FileExecuteHandle = std::function<void(const QString& path)>;

  /// Empties the folder as far as it can, and keeps it. False when something is left.
  static bool DeleteDirectory(const QString& folder);
  /// The same from the bottom up, and silent about what is left.
  static void SafeDeleteDirectory(const QString& folder);

  // These throw std::runtime_error when a folder cannot be made or a file copied or moved.
  /// Makes the folder of the file, when it is missing.
  static void CreatFilePath(const QString& filePath);
  static void CreatPath(const QString& folder);
  /// Every file and subfolder of `source`, into `destination`; a file that is there already is a failure.
  static void CopyDirectory(const QString& source, const QString& destination);
  /// The same, passing over the files that cannot be copied.
  static void SafeCopyDirectory(const QString& source, const QString& destination);
  /// Moves the file, when there is one.
  static void ChangeFileName(const QString& path, const QString& newPath);

  /// The name with its extension.
  static QString GetFileNameByPath(const QString& path);
  /// What follows the last "/".
  static QString GetFileNameBySring(const QString& path) { return path.section('/', -1); }

  /// A folder's files come before those of its subfolders. Extensions have no dot. None takes every file, and an empty
  /// list the files without an extension.
  static QStringList GetAllFileNamesByPath(const QString& folder, const std::optional<QStringList>& extensions = {});
  /// An empty extension takes every file. A handler that throws is logged, and the walk goes on.
  static void RecursionFileExecute(const QString& folder, const QString& extension, const FileExecuteHandle& handler);

  /// Before and after the last dot. Both give the whole name when it has none.
  static QString RemoveExpandName(const QString& name);
  static QString GetExpandName(const QString& name) { return name.section('.', -1); }

  /// Checks the shape of the sequences only. Throws std::runtime_error when the last one is cut short.
  static bool IsUTF8Bytes(const QByteArray& bytes);
  /// These throw std::runtime_error when a file cannot be read or written.
  static QStringConverter::Encoding GetEncodingType(const QString& path);
  /// In place when `destination` is empty.
  static void ConvertFileEncoding(const QString& source, const QString& destination,
                                  QStringConverter::Encoding encoding);
};

}  // namespace zg
