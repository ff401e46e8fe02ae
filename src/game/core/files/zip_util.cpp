/*
 * Unpacks an archive in two steps: a reader from a separately loaded module returns the entries in
 * memory, and they are then written below the target folder.
 */
#include "game/core/files/zip_util.h"

#include <QDir>
#include <QLibrary>

#include "engine/base/environment.h"
#include "game/core/files/archive_reader/archive_reader.h"
#include "game/core/files/file_utils.h"
#include "game/core/log.h"

namespace zg {
namespace {

/// From its module, loaded with the first archive; none when it cannot be loaded, which is logged.
ReadArchive Reader() {
  // Runs once per process, so a failed load is not tried again. The module stays loaded after the
  // QLibrary goes, which keeps the pointer valid.
  static const ReadArchive reader = [] {
    QLibrary module(Environment::ModuleDir() + "/libzg_archive_reader.so");
    const auto read = reinterpret_cast<ReadArchive>(module.resolve("ZgReadArchive"));
    if (!read) Log::Error("Cannot read archives: " + module.errorString());
    return read;
  }();
  return reader;
}

}  // namespace

bool ZipUtil::Unzip(const QString& zipFilePath, const QString& location, const QString& password) {
  const ReadArchive read = Reader();
  if (!read) return false;
  std::vector<ArchiveEntry> entries;
  QString error;
  if (!read(zipFilePath, password, &entries, &error)) {
    Log::Error("Unzip fail: " + zipFilePath + "  ---:" + error);
    return false;
  }
  return QDir().mkpath(location) && std::ranges::all_of(entries, [&](const ArchiveEntry& entry) {
           const QString path = location + '/' + entry.name;
           // A name that ends in a slash is a folder. The first failed write stops the loop, and
           // entries written before it stay.
           return path.endsWith('/') ? QDir().mkpath(path) : FileUtils::CreateFile(path, entry.bytes);
         });
}

}  // namespace zg
