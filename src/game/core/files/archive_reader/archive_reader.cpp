// The reader of zip archives, a module of its own: the archive library and the cryptography that it brings load only
// when a download is unpacked, not with every start.
#include "game/core/files/archive_reader/archive_reader.h"

#include <zip.h>

#include <QFile>
#include <array>
#include <memory>
#include <stdexcept>

namespace zg {
namespace {

constexpr qsizetype kMaxUnpackedBytes = 256 << 20;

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

std::vector<ArchiveEntry> Read(const QString& path, const QString& password) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr), &zip_discard);
  if (!archive) throw std::runtime_error("Not a readable archive");
  if (!password.isEmpty()) zip_set_default_password(archive.get(), password.toUtf8().constData());

  std::vector<ArchiveEntry> entries;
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
}  // namespace zg

extern "C" [[gnu::visibility("default")]] bool ZgReadArchive(const QString& path, const QString& password,
                                                             std::vector<zg::ArchiveEntry>* entries, QString* error) {
  try {
    *entries = zg::Read(path, password);
    return true;
  } catch (const std::runtime_error& failure) {
    *error = failure.what();
    return false;
  }
}
