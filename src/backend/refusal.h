#pragma once

#include <stdexcept>
#include <string>

namespace zg::backend {

/// Thrown for bad input. The request is answered with this status, and whatever it had changed is rolled back.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& reason, int status = 400) : std::runtime_error(reason), status_(status) {}

  [[nodiscard]] int Status() const { return status_; }

 private:
  int status_;
};

}  // namespace zg::backend
