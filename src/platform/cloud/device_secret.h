#pragma once

#include <QString>

namespace zg {

/// The secret with which this installation proves itself to the backend, which hands it out at the first contact. It
/// lies in a file of the data folder that only its owner may read, and goes nowhere but to the backend's sign-in: it is
/// never shown, logged or mailed.
class DeviceSecret {
 public:
  static constexpr auto kFile = "device-secret";

  explicit DeviceSecret(const QString& folder);

  /// Empty when there is none yet.
  [[nodiscard]] QString Read() const;
  /// Replaces the secret; false when it cannot be kept.
  bool Write(const QString& secret) const;

 private:
  QString path_;
};

}  // namespace zg
