/*
 * Keeps a table of faults by endpoint, which tests change while server threads wait on it. A
 * change to the table wakes the waiters, and each looks its own path up again. The public methods
 * take the mutex; `Find` relies on its caller holding it.
 */
#include "backend/http/faults.h"

namespace zg::backend {

void Faults::Set(Fault fault, const std::string& endpoint) {
  const std::scoped_lock lock(mutex_);
  faults_[endpoint] = fault;
  changed_.notify_all();
}

void Faults::Clear() {
  const std::scoped_lock lock(mutex_);
  faults_.clear();
  changed_.notify_all();
}

void Faults::SetDelay(std::chrono::milliseconds delay) {
  const std::scoped_lock lock(mutex_);
  delay_ = delay;
}

bool Faults::Holds(const std::string& path) const {
  const std::scoped_lock lock(mutex_);
  const Fault fault = Find(path);
  return fault == Fault::Slow || fault == Fault::Silent;
}

Fault Faults::Suffer(const std::string& path) {
  std::unique_lock lock(mutex_);
  const Fault fault = Find(path);
  const auto isLifted = [&] { return Find(path) != fault; };
  // `SetDelay` wakes nobody, so a wait under way keeps its old deadline.
  if (fault == Fault::Slow) changed_.wait_for(lock, delay_, isLifted);
  if (fault == Fault::Silent) changed_.wait(lock, isLifted);
  return fault;
}

Fault Faults::Find(const std::string& path) const {
  Fault found = Fault::None;
  std::size_t longest = 0;
  for (const auto& [endpoint, fault] : faults_) {
    // With "login" set to `None` and "" to `Slow`, "/functions/login" gets `None`, as 5 beats 0.
    // Among equal lengths the last in map order holds.
    if (endpoint.size() < longest || path.find(endpoint) == std::string::npos) continue;
    found = fault;
    longest = endpoint.size();
  }
  return found;
}

}  // namespace zg::backend
