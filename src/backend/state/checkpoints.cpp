/*
 * Runs a background loop that sleeps until a commit reports a long enough log or the destructor
 * asks for the end, then copies the log through its own connection.
 */
#include "backend/state/checkpoints.h"

#include <iostream>

namespace zg::backend {

Checkpoints::Checkpoints(const std::filesystem::path& dataDir)
    : database_(Database::Checkpointer(dataDir)), thread_(&Checkpoints::Run, this) {}

Checkpoints::~Checkpoints() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Checkpoints::Written(int pages) {
  if (pages < kPages) return;
  {
    const std::scoped_lock lock(mutex_);
    written_ = true;
  }
  changed_.notify_all();
}

void Checkpoints::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return written_ || stopping_; });
    // Cleared before the copy, so a commit reported while the copy runs sets it again and earns
    // another round, even when stopping.
    written_ = false;
    lock.unlock();
    try {
      database_.Checkpoint();
    } catch (const std::exception& exception) {  // The log only grows until the next copy.
      std::cerr << "backend: " << exception.what() << '\n';
    }
    lock.lock();
    if (stopping_ && !written_) return;
  }
}

}  // namespace zg::backend
