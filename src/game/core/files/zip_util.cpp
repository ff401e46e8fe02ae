#include "game/core/files/zip_util.h"

#include <zip.h>

#include <QDir>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/core/files/file_utils.h"
#include "game/core/log.h"

namespace zg {
namespace {

constexpr qsizetype kMaxUnpackedBytes = 256 << 20;

struct Entry {
  QString name;
  QByteArray bytes;
};

bool LeavesFolder(const QString& name) { return name.startsWith('/') || name.split('/').contains(".."); }

// Reads to the very end, because only there the checksum is tested.
QByteArray ReadEntry(zip_t* archive, zip_uint64_t index, qsizetype maxBytes) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
  if (!file) throw std::runtime_error(zip_strerror(archive));
  QByteArray bytes;
  std::array<char, 1 << 14> block{};
  while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
    if (count < 0) throw std::runtime_error(zip_file_strerror(file.get()));
    bytes.append(block.data(), count);
    if (bytes.size() > maxBytes) throw std::runtime_error("Too large when unpacked");
  }
  return bytes;
}

std::vector<Entry> ReadArchive(const QString& path, const QString& password) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr), &zip_discard);
  if (!archive) throw std::runtime_error("Not a readable archive");
  if (!password.isEmpty()) zip_set_default_password(archive.get(), password.toUtf8().constData());

  std::vector<Entry> entries;
  qsizetype room = kMaxUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const QString name = QString::fromUtf8(zip_get_name(archive.get(), index, 0)).replace('\\', '/');
    if (LeavesFolder(name)) throw std::runtime_error("Entry outside the target folder: " + name.toStdString());
    entries.push_back({name, ReadEntry(archive.get(), index, room)});
    room -= entries.back().bytes.size();
  }
  return entries;
}

}  // namespace

bool ZipUtil::Unzip(const QString& zipFilePath, const QString& location, const QString& password) {
  std::vector<Entry> entries;
  try {
    entries = ReadArchive(zipFilePath, password);
  } catch (const std::runtime_error& error) {
    Log::Error("Unzip fail: " + zipFilePath + "  ---:" + error.what());
    return false;
  }
  return QDir().mkpath(location) && std::ranges::all_of(entries, [&](const Entry& entry) {
           const QString path = location + '/' + entry.name;
           return path.endsWith('/') ? QDir().mkpath(path) : FileUtils::CreateFile(path, entry.bytes);
         });
}

}  // namespace zg
