#pragma once

#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// The business configuration: the thresholds by which the game sorts its players into segments.
class SegmentRules {
 public:
  explicit SegmentRules(Database& database);

  /// Every rule, with its default unless it was set.
  [[nodiscard]] Json Get() const;
  /// An empty text brings the default back. Throws a `Refusal` for an unknown rule or a text of the wrong form.
  void Set(const std::string& rule, const std::string& text) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
