#pragma once

#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// What the game is told at launch, as far as the operator decides it.
class LaunchConfig {
 public:
  explicit LaunchConfig(Database& database);

  /// Every member, with its default unless it was set.
  [[nodiscard]] Json Get() const;
  void Set(const std::string& member, const Json& value) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
