#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/state/database.h"

namespace zg::backend {

/// The analytics and error rows that the games have sent. Beyond a fixed size, the oldest make room.
class ReportRows {
 public:
  static constexpr std::int64_t kMaxBytes = 8 << 20;

  struct Entry {
    std::int64_t received = 0;  ///< Milliseconds since 1970.
    Json row;                   ///< Its member "table" names its table.
  };

  explicit ReportRows(Database& database, std::int64_t maxBytes = kMaxBytes);

  /// Throws a `Refusal` for a row that names no table, or that would push out a good part of the others.
  void Add(const Json& row, std::int64_t now) const;
  /// Oldest first. An empty `table` stands for all.
  [[nodiscard]] std::vector<Entry> List(const std::string& table = {}) const;

 private:
  Database& database_;
  std::int64_t maxBytes_;
};

}  // namespace zg::backend
