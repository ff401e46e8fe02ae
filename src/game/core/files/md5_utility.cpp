/*
 * Hashes bytes or a file with MD5 and returns the digest as hex text.
 */
#include "game/core/files/md5_utility.h"

#include <QCryptographicHash>
#include <QFile>

namespace zg {

QString MD5Utility::GetFileMD5(const QString& path) {
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Md5);
  // The hash reads from the device, so the file is not loaded whole; an empty file still gives a
  // digest.
  if (!file.exists() || !file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

QString MD5Utility::GetBytesMD5(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

}  // namespace zg
