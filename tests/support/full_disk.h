#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zg::test {

/// The disk is full while it lives: no file of the process may grow beyond `bytes`, as `ulimit -f` makes it. A write
/// past the limit fails with EFBIG, as one on a full disk fails with ENOSPC: partly, or not at all.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) {
    getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);  // a write then fails, instead of ending the process
    rlimit full = before_;
    full.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit before_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace zg::test
