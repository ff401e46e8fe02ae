#include "platform/cloud/device_secret.h"

#include <QFile>

#include "engine/base/atomic_file.h"

namespace zg {

DeviceSecret::DeviceSecret(const QString& folder) : path_(folder + "/" + kFile) {}

QString DeviceSecret::Read() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

bool DeviceSecret::Write(const QString& secret) const {
  // Only the owner may read it, from the moment the file exists; a full disk leaves the old one.
  return AtomicFile::Write(path_, secret.toUtf8(), AtomicFile::Report::LogAndCount, AtomicFile::Access::OwnerOnly)
      .isEmpty();
}

}  // namespace zg
