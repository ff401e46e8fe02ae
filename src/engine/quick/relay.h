#pragma once

#include <QObject>
#include <functional>

#include "engine/base/lifetime.h"

namespace zg {

/// Carries a signal that is known only by name to a callback, for as long as the callback's owner lives.
class Relay : public QObject {
  Q_OBJECT

 public:
  /// False when the sender has no such signal.
  static bool Connect(QObject& sender, const char* signal, Owner owner, std::function<void()> callback);
  static void DisconnectAll(const QObject& sender, const char* signal);

 private:
  using QObject::QObject;
  Q_SLOT void Fire();

  Owner owner_;
  std::function<void()> callback_;
};

}  // namespace zg
