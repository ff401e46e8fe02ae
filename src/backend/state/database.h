#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zg::backend {

/// One connection to the backend's SQLite file. Several may be open at once, also in different processes. Every failure
/// throws `std::runtime_error`.
class Database {
 public:
  /// Makes the folder and the file when they are missing. A damaged file is set aside as "backend.db.damaged-N" and
  /// logged, and a new one takes its place.
  explicit Database(const std::filesystem::path& dataDir);

  /// A connection that only reads the file, which must be there. In WAL mode (which every writing connection sets) it
  /// neither waits for writers nor holds them up.
  static Database Reader(const std::filesystem::path& dataDir);
  /// A connection that copies what others committed from the write-ahead log into the file (`Checkpoint`), beside a
  /// connection that has opened and checked the file already.
  static Database Checkpointer(const std::filesystem::path& dataDir);

  /// Runs one statement with `values` in place of its question marks. A row is an object of its columns. A value is
  /// anything that converts to Json: a binary one is stored as a blob, an object or array as its text. Each text of a
  /// statement is compiled once, and kept for its next run.
  template <class... Values>
  std::vector<Json> Run(const char* sql, const Values&... values) {
    std::vector<Json> bound;
    (bound.emplace_back(values), ...);
    return RunBound(sql, bound);
  }

  /// The first column of the first row; null without a row.
  template <class... Values>
  Json Value(const char* sql, const Values&... values) {
    std::vector<Json> rows = Run(sql, values...);
    return rows.empty() ? Json() : std::move(rows.front().front());
  }

  /// Keeps all of `work`, or nothing if it throws. Transactions do not nest. A reader's transaction sees the file as
  /// the last commit before its first read left it, throughout.
  void Transaction(const std::function<void()>& work);

  /// Copies what has been committed from the write-ahead log into the file, as far as no reader still needs it, and
  /// flushes it to the disk. Writers go on meanwhile.
  void Checkpoint();
  /// From now on a commit of this connection leaves that copy to others: it calls `committed` with the number of
  /// pages in the log instead.
  void LeaveCheckpoints(std::function<void(int pages)> committed);

 private:
  enum class Kind { Writer, Reader, Checkpointer };
  Database(const std::filesystem::path& dataDir, Kind kind);

  void Open();
  std::vector<Json> RunBound(const char* sql, const std::vector<Json>& values);
  void Check(int result) const;

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  std::string path_;
  Kind kind_ = Kind::Writer;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::unordered_map<std::string, Statement> statements_;      // By their text; they go before the connection.
  std::unique_ptr<std::function<void(int pages)>> committed_;  // Where SQLite can find it, also after a move.
};

}  // namespace zg::backend
