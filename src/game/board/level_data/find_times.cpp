/*
 * Keeps one entry for each answer index: a second time for the same answer replaces the seconds
 * but leaves the entry in its place, so the order stays that of first finding.
 */
#include "game/board/level_data/find_times.h"

#include <algorithm>
#include <cmath>

namespace zg {
namespace {

constexpr int kLongestBelievable = 10000;
constexpr int kInPlaceOfUnbelievable = 3;

}  // namespace

void FindTimes::Store(int answerIndex, double seconds) {
  // The limit is tested on the double, because casting one too large for an int is undefined.
  // 10000.9 is kept as 10000, 10001 becomes 3 and 0.4 becomes 1.
  const int whole =
      std::trunc(seconds) > kLongestBelievable ? kInPlaceOfUnbelievable : static_cast<int>(std::max(seconds, 1.0));
  const auto known = std::ranges::find(entries_, answerIndex, &FindTime::answerIndex);
  if (known != entries_.end()) {
    known->seconds = whole;
  } else {
    entries_.push_back({answerIndex, whole});
  }
}

int FindTimes::Sum() const {
  int sum = 0;
  for (const FindTime& entry : entries_) sum += entry.seconds;
  return sum;
}

FindTime FindTimes::TakeLongest() {
  if (entries_.empty()) return {};
  const auto longest = std::ranges::max_element(entries_, {}, &FindTime::seconds);
  const FindTime taken = *longest;
  entries_.erase(longest);
  return taken;
}

}  // namespace zg
