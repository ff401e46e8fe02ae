#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace zg {

struct ArchiveEntry {
  QString name;
  QByteArray bytes;
};

/// The call of the archive reader's module (`ZgReadArchive`): every entry of the archive at `path`, or false with the
/// reason in `error` when the archive is damaged, unpacks to too much or has an entry that leaves its folder.
using ReadArchive = bool (*)(const QString& path, const QString& password, std::vector<ArchiveEntry>* entries,
                             QString* error);

}  // namespace zg
