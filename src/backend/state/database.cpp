#include "backend/state/database.h"

#include <sqlite3.h>

#include <iostream>
#include <stdexcept>

namespace zg::backend {
namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr std::size_t kMostStatements = 512;  // Kept compiled. A statement's text holds no values, so few differ.

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.is_null()) return sqlite3_bind_null(statement, index);
  if (value.is_boolean()) return sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
  if (value.is_number_integer()) return sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
  if (value.is_number()) return sqlite3_bind_double(statement, index, value.get<double>());
  if (value.is_binary()) {
    const auto& bytes = value.get_binary();
    if (bytes.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }
  const std::string text = value.is_string() ? value.get<std::string>() : Dump(value);
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// Texts and blobs both read as strings.
Json ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    default:
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
  }
}

bool IsDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB; }

/// Whether the open file reads as a sound database. Trouble of another kind (a lock, a full disk) is no damage and
/// throws, so that nothing of a sound file is set aside.
bool IsSound(sqlite3* connection, const std::string& path) {
  std::string verdict;
  const auto keep = [](void* out, int, char** values, char**) {
    if (values[0] && static_cast<std::string*>(out)->empty()) *static_cast<std::string*>(out) = values[0];
    return 0;
  };
  const int result = sqlite3_exec(connection, "PRAGMA quick_check", keep, &verdict, nullptr);
  if (IsDamage(result)) return false;
  if (result != SQLITE_OK) throw std::runtime_error(path + ": " + sqlite3_errmsg(connection));
  return verdict == "ok";
}

/// Moves a damaged file out of the way, with its journal, under the first free name "backend.db.damaged-N".
std::string SetAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number)
    aside = path + ".damaged-" + std::to_string(number);
  std::error_code ignored;
  fs::rename(path + "-wal", aside + "-wal", ignored);  // What was written last may be readable there.
  fs::remove(path + "-shm", ignored);
  fs::rename(path, aside);
  return aside;
}

}  // namespace

Database::Database(const std::filesystem::path& dataDir)
    : path_(dataDir / "backend.db"), connection_(nullptr, sqlite3_close) {
  std::filesystem::create_directories(dataDir);
  Open();
  if (!IsSound(connection_.get(), path_)) {
    connection_.reset();
    const std::string aside = SetAside(path_);
    std::cerr << "backend: " << path_ << " is damaged; it is kept as " << aside << ", and the backend starts afresh\n";
    Open();
  }
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA cache_size = -65536");            // A large first ordering of the rank lists fits, and need not spill.
  Run("PRAGMA journal_size_limit = 16777216");  // The log shrinks back after such a large write.
}

Database Database::Reader(const std::filesystem::path& dataDir) { return {dataDir, Kind::Reader}; }

Database Database::Checkpointer(const std::filesystem::path& dataDir) { return {dataDir, Kind::Checkpointer}; }

Database::Database(const std::filesystem::path& dataDir, Kind kind)
    : path_(dataDir / "backend.db"), kind_(kind), connection_(nullptr, sqlite3_close) {
  Open();
}

void Database::Open() {
  statements_.clear();
  sqlite3* connection = nullptr;
  const int flags = kind_ == Kind::Reader ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(path_.c_str(), &connection, flags, nullptr);
  connection_.reset(connection);
  Check(result);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

void Database::Transaction(const std::function<void()>& work) {
  Run(kind_ == Kind::Reader ? "BEGIN" : "BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void Database::Checkpoint() { Run("PRAGMA wal_checkpoint(PASSIVE)"); }

void Database::LeaveCheckpoints(std::function<void(int pages)> committed) {
  committed_ = std::make_unique<std::function<void(int pages)>>(std::move(committed));
  // In place of the hook that would copy the log on commit.
  sqlite3_wal_hook(
      connection_.get(),
      [](void* hook, sqlite3* /*connection*/, const char* /*name*/, int pages) {
        (*static_cast<std::function<void(int pages)>*>(hook))(pages);
        return SQLITE_OK;
      },
      committed_.get());
}

std::vector<Json> Database::RunBound(const char* sql, const std::vector<Json>& values) {
  auto kept = statements_.find(sql);
  if (kept == statements_.end()) {
    if (statements_.size() >= kMostStatements) statements_.clear();
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
    kept = statements_.emplace(sql, Statement(prepared)).first;
  }
  sqlite3_stmt* statement = kept->second.get();
  // Reset after every run, so that a statement holds neither a transaction nor the values bound to it.
  const auto reset = [](sqlite3_stmt* used) {
    sqlite3_reset(used);
    sqlite3_clear_bindings(used);
  };
  const std::unique_ptr<sqlite3_stmt, decltype(reset)> resetter(statement, reset);
  for (int index = 0; const Json& value : values) Check(Bind(statement, ++index, value));

  std::vector<Json> rows;
  const int columns = sqlite3_column_count(statement);
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back(Json::object());
    row.get_ref<Json::object_t&>().reserve(columns);
    for (int column = 0; column < columns; ++column) {
      row[sqlite3_column_name(statement, column)] = ReadColumn(statement, column);
    }
  }
  Check(result);
  return rows;
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw std::runtime_error(path_ + ": " + sqlite3_errmsg(connection_.get()));
}

}  // namespace zg::backend
