#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <vector>

#include "backend/state/database.h"

namespace zg::backend {

/// Connections that only read the backend's file, lent to one request at a time, so that requests that read run
/// beside each other and beside the one that writes. Safe to call from any thread.
class ReadConnections {
 public:
  explicit ReadConnections(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

  /// Runs `work` on a connection that no other request holds, in a read transaction: it sees one state of the file
  /// throughout. Opens another connection when all are lent.
  void Lend(const std::function<void(Database&)>& work);

 private:
  static constexpr std::size_t kKeptOpen = 32;  // Idle; one lent beyond them is closed after its request.
  // Read transactions at once. More only contend for the log's reader slots, and the writer with them.
  static constexpr std::ptrdiff_t kReadingAtOnce = 6;

  std::filesystem::path dataDir_;
  std::counting_semaphore<kReadingAtOnce> reading_{kReadingAtOnce};
  std::mutex mutex_;  // Guards `idle_`.
  std::vector<std::unique_ptr<Database>> idle_;
};

}  // namespace zg::backend
