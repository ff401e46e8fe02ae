/*
 * Loads, writes, moves and deletes whole files, and reports failures as false or as no value.
 * Copying is a load followed by a write, so it holds the full content in memory and replaces its
 * target the same way as CreateFile. Moving is such a copy and then a delete. Text loading builds
 * on the byte loader, while unzipping and digests are passed on to other classes.
 */
#include "game/core/files/file_utils.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <stdexcept>

#include "engine/base/atomic_file.h"
#include "game/core/files/md5_tool.h"
#include "game/core/files/path_utils.h"
#include "game/core/files/zip_util.h"
#include "game/core/log.h"

namespace zg {
namespace {

bool FailWriting(const QString& path, const QString& reason) {
  Log::Error("File written fail: " + path + "  ---:" + reason);
  return false;
}

bool CopyFile(const QString& from, const QString& to, bool overwrite) {
  if (!overwrite && QFile::exists(to)) return FailWriting(to, "The file exists");
  const auto bytes = FileUtils::LoadByteFileByPath(from);
  return bytes && FileUtils::CreateFile(to, *bytes);
}

}  // namespace

bool FileUtils::CreateFile(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return false;
  // An empty text from Write means success; otherwise it holds the reason.
  if (const QString failure = AtomicFile::Write(path, bytes, AtomicFile::Report::Count); !failure.isEmpty()) {
    return FailWriting(path, failure);
  }
  EngineLog::Write(LogLevel::Info, "File written: " + path);
  return true;
}

bool FileUtils::DeleteFile(const QString& path) {
  if (QFile file(path); file.exists() && !file.remove()) {
    Log::Error("File delete fail: " + path + "  ---:" + file.errorString());
    return false;
  }
  EngineLog::Write(LogLevel::Info, "File Delete: " + path);
  return true;
}

bool FileUtils::MoveFile(const QString& from, const QString& to, bool overwrite) {
  // Without the second test, moving a file onto itself would rewrite it and then delete it.
  if (!QFile::exists(from) || QFileInfo(from) == QFileInfo(to)) return true;
  // The source goes only after the copy is written; if the delete fails, both files remain.
  return CopyFile(from, to, overwrite) && DeleteFile(from);
}

bool FileUtils::CopyDirectory(const QString& from, const QString& to, bool overwrite) {
  const QDir source(QDir(from).absolutePath());
  return std::ranges::all_of(PathUtils::GetDirectoryFilePath(source.path()), [&](const QString& path) {
    // The subfolders are kept: when a is copied to b, a/x/y.txt becomes b/x/y.txt.
    return CopyFile(path, QDir(to).filePath(source.relativeFilePath(path)), overwrite);
  });
}

QString FileUtils::LoadTextFileByPath(const QString& path) {
  QString text;
  for (const QString& line : LoadTextFileLineByPath(path).value_or(QStringList())) text += line + '\n';
  return text;
}

std::optional<QStringList> FileUtils::LoadTextFileLineByPath(const QString& path) {
  const auto bytes = LoadByteFileByPath(path);
  if (!bytes) return std::nullopt;
  QStringList lines;
  for (QTextStream stream(*bytes); !stream.atEnd();) lines += stream.readLine();
  return lines;
}

// An empty file gives an empty array, which callers can tell from the missing value of a file that
// is absent or cannot be opened.
std::optional<QByteArray> FileUtils::LoadByteFileByPath(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    Log::Error("path dont exists ! : " + path);
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    Log::Error("File read fail: " + path + "  ---:" + file.errorString());
    return std::nullopt;
  }
  return file.readAll();
}

void FileUtils::UnzipToDirectory(const QString& zipFile, const QString& folder, const QString& password) {
  if (!ZipUtil::Unzip(zipFile, folder, password)) throw std::runtime_error("Cannot unzip " + zipFile.toStdString());
}

QString FileUtils::GetFileMD5(const QString& path) { return MD5Tool::GetFileMD5(path); }

}  // namespace zg
