#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace zg::backend {

/// Ways for the server to misbehave. The endpoint does its work only under `None`, `Slow` and `CutShort`.
enum class Fault {
  None,
  Slow,         ///< Answers as soon as the fault is lifted, or after the delay: a minute unless it is set.
  Silent,       ///< Holds the request for as long as the fault lasts, and then fails it.
  ServerError,  ///< Status 500.
  Empty,        ///< Status 200 without a body.
  NoContent,    ///< Status 204.
  Garbage,      ///< Status 200 with a web page, as a hotel's network would send.
  WrongType,    ///< Status 200 with JSON that is no object.
  EmptyObject,  ///< Status 200 with an object that has no members, not even "serverTime".
  CutShort,     ///< The connection ends in the middle of the body.
};

/// The switches with which a test makes the server misbehave. Safe to use from any thread.
class Faults {
 public:
  /// For every request whose path contains `endpoint`, such as "login" or "/storage/"; by default for all. The longest
  /// match holds, so `None` exempts one endpoint.
  void Set(Fault fault, const std::string& endpoint = {});
  void Clear();
  void SetDelay(std::chrono::milliseconds delay);

  /// Whether a request for this path is held back, so that a driver must let time pass instead of waiting for it.
  [[nodiscard]] bool Holds(const std::string& path) const;

  /// For the server: the fault of a request, told after the wait that belongs to it.
  Fault Suffer(const std::string& path);

 private:
  [[nodiscard]] Fault Find(const std::string& path) const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Fault> faults_;
  std::chrono::milliseconds delay_ = std::chrono::minutes(1);
};

}  // namespace zg::backend
