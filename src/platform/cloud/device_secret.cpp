#include "platform/cloud/device_secret.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zg {

DeviceSecret::DeviceSecret(const QString& folder) : path_(folder + "/" + kFile) {}

QString DeviceSecret::Read() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

bool DeviceSecret::Write(const QString& secret) const {
  QDir().mkpath(QFileInfo(path_).path());
  QSaveFile file(path_);
  // Only the owner may read it, from the moment the file exists.
  return file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
         file.write(secret.toUtf8()) >= 0 && file.commit();
}

}  // namespace zg
