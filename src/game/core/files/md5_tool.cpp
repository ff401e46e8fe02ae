/*
 * Shortens MD5 digests to text or to an int. The text digests of bytes, files and QVariant values
 * all end in GetMD5, which strips the hex that MD5Utility returns.
 */
#include "game/core/files/md5_tool.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>

#include "engine/base/engine_log.h"
#include "game/core/files/md5_utility.h"
#include "game/core/log.h"

namespace zg {
namespace {

QString WithoutLeadingZeros(const QString& hex) {
  QString text;
  // Bytes 01 23 give "123", and so do 12 03, so the text cannot be turned back into the digest.
  for (const char byte : QByteArray::fromHex(hex.toLatin1())) text += QString::number(static_cast<uchar>(byte), 16);
  return text;
}

}  // namespace

QString MD5Tool::GetMD5(const QByteArray& bytes) { return WithoutLeadingZeros(MD5Utility::GetBytesMD5(bytes)); }

QString MD5Tool::GetFileMD5(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    EngineLog::Write(LogLevel::Info, file.errorString());
    return {};
  }
  return GetMD5(file.readAll());
}

QString MD5Tool::GetObjectMD5(const QVariant& object) {
  if (!object.isValid()) {
    Log::Error("obj is Null !");
    return {};
  }
  return GetMD5(ByteTool::Object2Bytes(object));
}

QByteArray ByteTool::Object2Bytes(const QVariant& object) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  // The stream writes the type as well as the value, so the number 1 and the text "1" differ.
  stream << object;
  return bytes;
}

int MD5Tool::GetHashMD5(const QByteArray& bytes) {
  const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
  const auto byte = [&digest](int index) -> quint32 { return static_cast<uchar>(digest[index]); };
  quint32 sum = 0;
  // Uses digest bytes 0 to 5. For bytes 1, 2, 3 the first term is 2 + 2 + 3 = 7. Terms above 255
  // carry into the next byte, and the unsigned sum wraps on overflow.
  for (int i = 0; i < 4; ++i) sum += (2 * byte(i) + byte(i + 1) + byte(i + 2)) << (8 * i);
  return static_cast<int>(sum);
}

}  // namespace zg
