#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace zg::fuzz {

/// The bytes of one input, and the cuts that make several texts of it.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size)
      : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))) {}

  [[nodiscard]] const QByteArray& Bytes() const { return bytes_; }
  /// As the game reads text from outside: UTF-8, with whatever is malformed replaced.
  [[nodiscard]] QString Text() const { return QString::fromUtf8(bytes_); }
  /// The text cut at each byte 0, with at least `count` parts.
  [[nodiscard]] QStringList Parts(qsizetype count) const {
    QStringList parts;
    for (const QByteArray& part : bytes_.split('\0')) parts << QString::fromUtf8(part);
    while (parts.size() < count) parts << QString();
    return parts;
  }

 private:
  QByteArray bytes_;
};

/// Stops the run with a report, as a sanitizer would: for a property that the code broke.
[[noreturn]] void Fail(const char* what);

}  // namespace zg::fuzz

/// Each target defines this, as libFuzzer wants it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
