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
class CloudDatabase {
 public:
  using Callback = std::function<void(const CloudResult&)>;

  virtual ~CloudDatabase() = default;

  virtual void GetValue(Owner owner, const QString& path, Callback done) = 0;
};

}  // namespace zg
