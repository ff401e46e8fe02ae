#include "backend/state/file_storage.h"

namespace zg::backend {

FileStorage::FileStorage(Database& database) : database_(database) {
  database.Run("CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, bytes BLOB NOT NULL)");
}

std::optional<std::string> FileStorage::Get(const std::string& path) const {
  Json bytes = database_.Value("SELECT bytes FROM files WHERE path = ?", path);
  if (bytes.is_null()) return std::nullopt;
  return std::move(bytes.get_ref<std::string&>());
}

void FileStorage::Put(const std::string& path, const std::string& bytes) const {
  database_.Run("REPLACE INTO files VALUES (?, ?)", path,
                Json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
}

}  // namespace zg::backend
