#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "backend/state/database.h"

namespace zg::backend {

/// Copies what the writers committed from the write-ahead log into the backend's file on a thread of its own, so that
/// no request waits for that copy and its flush to the disk. It wakes only when the log has grown, as often as SQLite's
/// own copy on commit would. Safe to call from any thread.
class Checkpoints {
 public:
  explicit Checkpoints(const std::filesystem::path& dataDir);
  /// Makes the last copy.
  ~Checkpoints();
  Checkpoints(const Checkpoints&) = delete;
  Checkpoints& operator=(const Checkpoints&) = delete;

  /// A write has been committed, and the log holds `pages`: from a thousand on, a copy follows.
  void Written(int pages);

 private:
  static constexpr int kPages = 1000;  // As SQLite's copy on commit.

  void Run();

  Database database_;
  std::mutex mutex_;  // Guards the next two.
  bool written_ = false;
  bool stopping_ = false;
  std::condition_variable changed_;
  std::thread thread_;  // Last, so that it starts when the rest is there.
};

}  // namespace zg::backend
