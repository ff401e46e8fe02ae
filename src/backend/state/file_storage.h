#pragma once

#include <optional>
#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// The storage bucket: files by their path.
class FileStorage {
 public:
  explicit FileStorage(Database& database);

  [[nodiscard]] std::optional<std::string> Get(const std::string& path) const;
  void Put(const std::string& path, const std::string& bytes) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
