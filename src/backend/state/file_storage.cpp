/*
 * Keeps whole files as blobs in one table, where a second write to a path replaces the first.
 */
#include "backend/state/file_storage.h"

#include <iostream>

#include "backend/refusal.h"

namespace zg::backend {

FileStorage::FileStorage(Database& database) : database_(database) {
  database.Run("CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, bytes BLOB NOT NULL)");
}

std::optional<std::string> FileStorage::Get(const std::string& path) const {
  Json bytes = database_.Value("SELECT bytes FROM files WHERE path = ?", path);
  // Only a missing row reads as null; a stored file of zero bytes comes back as an empty string.
  if (bytes.is_null()) return std::nullopt;
  return std::move(bytes.get_ref<std::string&>());
}

void FileStorage::Put(const std::string& path, const std::string& bytes) const {
  if (bytes.size() > kMaxFileBytes) {
    std::cerr << "backend: refused to store " << path << ", " << bytes.size() << " bytes large\n";
    throw Refusal(path + " is larger than 50 MiB", 413);
  }
  // Wrapped as binary so that the database binds a blob; a plain string would be bound as text.
  database_.Run("REPLACE INTO files VALUES (?, ?)", path,
                Json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
}

}  // namespace zg::backend
