#pragma once

#include <QByteArray>
#include <functional>

namespace zg::events {

/// A listener of a trigger. Two are equal when they name the same operation of the same object, so a listener
/// removes itself with a newly made callback of its own operation.
struct TriggerCallback {
  const void* target = nullptr;
  QByteArray operation;
  std::function<void()> call;

  template <class T>
  static TriggerCallback Of(T* object, void (T::*method)()) {
    TriggerCallback callback;
    callback.target = object;
    callback.operation = QByteArray(reinterpret_cast<const char*>(&method), sizeof(method));
    callback.call = [object, method] { (object->*method)(); };
    return callback;
  }
  /// A callback that only equals the callbacks of the same target and name.
  static TriggerCallback Named(const void* target, const char* name, std::function<void()> call) {
    return {target, QByteArray(name), std::move(call)};
  }

  explicit operator bool() const { return static_cast<bool>(call); }
  bool operator==(const TriggerCallback& other) const { return target == other.target && operation == other.operation; }
};

}  // namespace zg::events

namespace zg {
using events::TriggerCallback;
}  // namespace zg
