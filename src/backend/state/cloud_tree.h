#pragma once

#include <cstdint>
#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// The cloud database: one JSON tree, addressed by paths such as "clientConfig/android/10010". It is stored leaf by
/// leaf, so a write costs only what it changes. An array is a leaf; null and an empty object are no node at all.
class CloudTree {
 public:
  explicit CloudTree(Database& database);

  /// Null when there is no such node. Slashes at the ends of a path do not count; an empty path is refused.
  [[nodiscard]] Json Get(const std::string& path) const;
  /// Replaces the node and everything below it.
  void Set(const std::string& path, const Json& value) const;
  /// What the node and everything below it take in storage: the bytes of their paths and values.
  [[nodiscard]] std::int64_t Bytes(const std::string& path) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
