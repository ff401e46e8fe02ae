/*
 * Runs a caller's work on a pooled read connection: wait for a permit, take an idle connection or
 * open one, run the transaction, then give both back. `work` must not call `Lend` itself, since it
 * would wait for a second permit while holding one.
 */
#include "backend/state/read_connections.h"

namespace zg::backend {

void ReadConnections::Lend(const std::function<void(Database&)>& work) {
  reading_.acquire();
  // Declared before `connection`, so destroyed after it: the permit returns last, and also when
  // opening or `work` throws.
  const std::unique_ptr<std::counting_semaphore<kReadingAtOnce>, void (*)(std::counting_semaphore<kReadingAtOnce>*)>
      release(&reading_, [](std::counting_semaphore<kReadingAtOnce>* reading) { reading->release(); });
  std::unique_ptr<Database> connection;
  {
    const std::scoped_lock lock(mutex_);
    if (!idle_.empty()) {
      connection = std::move(idle_.back());
      idle_.pop_back();
    }
  }
  // Opened outside the lock, so a slow open does not hold up other requests.
  if (!connection) connection = std::make_unique<Database>(Database::Reader(dataDir_));
  // A failed transaction has rolled back, so the connection serves the next request either way.
  struct GiveBack {
    ReadConnections& pool;
    std::unique_ptr<Database>& connection;
    ~GiveBack() {
      const std::scoped_lock lock(pool.mutex_);
      // When enough are idle, the pointer keeps its connection, which closes as `Lend` returns,
      // after the lock is released.
      if (pool.idle_.size() < kKeptOpen) pool.idle_.push_back(std::move(connection));
    }
  } giveBack{*this, connection};
  connection->Transaction([&] { work(*connection); });
}

}  // namespace zg::backend
