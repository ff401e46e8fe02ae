#pragma once

#include <vector>

namespace zg {

/// How long the player needed for one answer.
struct FindTime {
  int answerIndex = -1;
  int seconds = 0;

  bool operator==(const FindTime&) const = default;
};

/// The find times of a level, in the order of finding.
class FindTimes {
 public:
  /// Keeps whole seconds, at least one. An absurdly long time is taken for a changed clock.
  void Store(int answerIndex, double seconds);
  [[nodiscard]] int Sum() const;
  /// Removes and returns the longest, the earlier of two equal ones; (-1, 0) when none is left.
  FindTime TakeLongest();

  [[nodiscard]] const std::vector<FindTime>& Entries() const { return entries_; }
  bool operator==(const FindTimes&) const = default;

 private:
  std::vector<FindTime> entries_;
};

}  // namespace zg
