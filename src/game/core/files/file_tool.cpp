/*
 * Lists, empties and copies folder trees by recursion, and detects and converts the encoding of
 * text files. The functions keep no state between calls. Both copies run through one helper and
 * differ only in whether a failed file copy throws. Encoding work reads the whole file through
 * FileUtils, tests for UTF-8 before it looks at byte-order marks, and writes the result back
 * through FileUtils.
 */
#include "game/core/files/file_tool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <bit>
#include <stdexcept>

#include "game/core/files/file_utils.h"
#include "game/core/log.h"

namespace zg {
namespace {

QByteArray ReadOrThrow(const QString& path) {
  auto bytes = FileUtils::LoadByteFileByPath(path);
  if (!bytes) throw std::runtime_error("Cannot read " + path.toStdString());
  return *bytes;
}

// A UTF-8 sequence cut short at the end is no UTF-8 text: such a file is read in the default encoding
// instead of failing its caller.
bool IsWholeUtf8(const QByteArray& bytes) {
  try {
    return FileTool::IsUTF8Bytes(bytes);
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// By the byte-order mark when the text is no UTF-8. The mark alone decides, whatever the first letter: a UTF-16
/// text read in the default encoding would be garbled by a conversion.
QStringConverter::Encoding EncodingOf(const QByteArray& bytes) {
  // A UTF-16 mark cannot pass this test: FE starts with seven one bits and FF with eight, more
  // than a sequence allows. Plain ASCII passes and counts as UTF-8, as does an empty file.
  if (IsWholeUtf8(bytes)) return QStringConverter::Utf8;
  if (bytes.startsWith("\xFE\xFF")) return QStringConverter::Utf16BE;
  if (bytes.startsWith("\xFF\xFE")) return QStringConverter::Utf16LE;
  if (bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", 3))) return QStringConverter::Utf8;
  return QStringConverter::System;
}

bool HasExtension(const QString& name, const QStringList& extensions) {
  if (extensions.isEmpty()) return !name.contains('.');
  // The whole ending is compared, case included: a.tar.gz matches both gz and tar.gz.
  return std::ranges::any_of(extensions, [&name](const QString& extension) { return name.endsWith('.' + extension); });
}

}  // namespace

bool FileTool::DeleteDirectory(const QString& folder) {
  if (folder.isEmpty()) return false;  // QDir would take the working folder.
  bool emptied = true;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    // A link to a folder is removed as a file, so what it points to stays. The &= does not
    // short-circuit, so one failure does not keep the later entries from being tried.
    emptied &= entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                   : QFile::remove(entry.filePath());
  }
  return emptied;
}

QStringList FileTool::GetAllFileNamesByPath(const QString& folder, const std::optional<QStringList>& extensions) {
  // Links are left out, so a link back to a parent folder cannot make the recursion endless.
  constexpr auto kEntries = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
  QStringList paths;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(kEntries, QDir::DirsLast)) {
    if (entry.isDir()) {
      paths += GetAllFileNamesByPath(entry.filePath(), extensions);
    } else if (!extensions || HasExtension(entry.fileName(), *extensions)) {
      paths += entry.filePath();
    }
  }
  return paths;
}

void FileTool::RecursionFileExecute(const QString& folder, const QString& extension, const FileExecuteHandle& handler) {
  const auto extensions = extension.isEmpty() ? std::nullopt : std::optional(QStringList{extension});
  // The paths are all gathered before the first call, so files that a handler adds are not
  // visited.
  for (const QString& path : GetAllFileNamesByPath(folder, extensions)) {
    try {
      handler(path);
    } catch (const std::exception& exception) {
      Log::Error("RecursionFileExecute Error :" + path + " Exception:" + exception.what());
    }
  }
}

QString FileTool::RemoveExpandName(const QString& name) { return name.contains('.') ? name.section('.', 0, -2) : name; }

bool FileTool::IsUTF8Bytes(const QByteArray& bytes) {
  constexpr int kLongestSequence = 6;
  int continuations = 0;
  for (const char byte : bytes) {
    const int leadingOnes = std::countl_one(static_cast<uchar>(byte));
    // The count of leading one bits tells a byte's role: none for ASCII, one for a continuation,
    // more for the start of a sequence of that length. For C3 A9, C3 has two and leaves one
    // continuation due, and A9 has one and brings that to zero. A continuation that is not due, or
    // another byte where one is, ends the test.
    if ((leadingOnes == 1) != (continuations > 0) || leadingOnes > kLongestSequence) return false;
    continuations = std::max(leadingOnes == 1 ? continuations - 1 : leadingOnes - 1, 0);
  }
  if (continuations > 0) throw std::runtime_error("非预期的byte格式");
  return true;
}

void FileTool::CreatFilePath(const QString& filePath) { CreatPath(QFileInfo(filePath).path()); }

void FileTool::CreatPath(const QString& folder) {
  if (!folder.isEmpty() && !QDir().mkpath(folder)) throw std::runtime_error("Cannot create " + folder.toStdString());
}

void FileTool::SafeDeleteDirectory(const QString& folder) {
  if (folder.isEmpty()) return;  // QDir would take the working folder.
  const QDir dir(folder);
  for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    // The subfolder must be emptied first, because rmdir removes only empty folders.
    SafeDeleteDirectory(sub.filePath());
    dir.rmdir(sub.fileName());
  }
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
    QFile::remove(file.filePath());
}

namespace {

void CopyTree(const QString& source, const QString& destination, bool ignoreFailures) {
  FileTool::CreatPath(destination);
  const QDir from(source);
  if (!from.exists()) throw std::runtime_error("No folder " + source.toStdString());
  for (const QFileInfo& file : from.entryInfoList(QDir::Files | QDir::Hidden)) {
    const QString target = QDir(destination).filePath(file.fileName());
    // QFile::copy does not overwrite, so a target that exists counts as a failure. The flag covers
    // file copies alone: a folder that is missing or cannot be made still throws.
    if (!QFile::copy(file.filePath(), target) && !ignoreFailures) {
      throw std::runtime_error("Cannot copy " + file.filePath().toStdString() + " to " + target.toStdString());
    }
  }
  for (const QFileInfo& sub : from.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    CopyTree(sub.filePath(), QDir(destination).filePath(sub.fileName()), ignoreFailures);
  }
}

}  // namespace

void FileTool::CopyDirectory(const QString& source, const QString& destination) {
  CopyTree(source, destination, false);
}

void FileTool::SafeCopyDirectory(const QString& source, const QString& destination) {
  CopyTree(source, destination, true);
}

QString FileTool::GetFileNameByPath(const QString& path) { return QFileInfo(path).fileName(); }

void FileTool::ChangeFileName(const QString& path, const QString& newPath) {
  // A missing file passes silently, but an existing newPath makes the rename fail, since
  // QFile::rename does not overwrite.
  if (QFile::exists(path) && !QFile::rename(path, newPath)) {
    throw std::runtime_error("Cannot move " + path.toStdString() + " to " + newPath.toStdString());
  }
}

QStringConverter::Encoding FileTool::GetEncodingType(const QString& path) { return EncodingOf(ReadOrThrow(path)); }

void FileTool::ConvertFileEncoding(const QString& source, const QString& destination,
                                   QStringConverter::Encoding encoding) {
  const QByteArray bytes = ReadOrThrow(source);
  // The bytes are already in memory, so source and target may be the same file. The decoder drops
  // a leading mark, so a UTF-8 result carries none.
  const QString text = QStringDecoder(EncodingOf(bytes))(bytes);
  const QString target = destination.isEmpty() ? source : destination;
  // Without a byte-order mark, UTF-16 could not be told again.
  const auto flags =
      encoding == QStringConverter::Utf8 ? QStringConverter::Flag::Default : QStringConverter::Flag::WriteBom;
  if (!FileUtils::CreateFile(target, QStringEncoder(encoding, flags)(text))) {
    throw std::runtime_error("Cannot write " + target.toStdString());
  }
}

}  // namespace zg
