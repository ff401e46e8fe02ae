#pragma once

#include <QString>
#include <functional>

#include "engine/base/json.h"
#include "engine/base/lifetime.h"

namespace zg {

/// How a call of the cloud database ended.
struct CloudResult {
  QString error;  ///< Empty on success.
  Json value;     ///< Null when there is no such node.

  [[nodiscard]] bool Ok() const { return error.isEmpty(); }
};

/// The cloud's one JSON tree. A path is its keys joined by slashes. Callbacks run on the main thread, in a later frame.
///
/// Calls take effect in the order in which they were made, so a read or a listener's value sees every write that this
/// client made before it.
class CloudDatabase {
 public:
  using Callback = std::function<void(const CloudResult&)>;

  virtual ~CloudDatabase() = default;

  virtual void GetValue(Owner owner, const QString& path, Callback done) = 0;
  /// Replaces the node and all below it; null removes it.
  virtual void SetValue(Owner owner, const QString& path, const Json& value, Callback done = {}) = 0;
  /// Replaces each node that `changes` names by its path relative to `path`, all at once.
  virtual void UpdateChildren(Owner owner, const QString& path, const Json& changes, Callback done = {}) = 0;
  /// Hears the node's value at once and after each change, also by other clients, until the guard goes.
  [[nodiscard]] virtual ScopeGuard Listen(Owner owner, const QString& path, Callback changed) = 0;
};

}  // namespace zg
