#pragma once

#include <optional>
#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// The storage bucket: files by their path.
class FileStorage {
 public:
  /// The largest file that the game accepts from the bucket: 50 MiB.
  static constexpr std::size_t kMaxFileBytes = 50 << 20;

  explicit FileStorage(Database& database);

  [[nodiscard]] std::optional<std::string> Get(const std::string& path) const;
  /// Throws a `Refusal` with status 413, and logs it, for a file larger than `kMaxFileBytes`.
  void Put(const std::string& path, const std::string& bytes) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
